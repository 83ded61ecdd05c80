// The player's own settings, and the window that changes them. Changes act at once, and are stored when the window
// closes, whichever way it closes.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Slider;
class Toggle;

// The names are crossed, as they are in the stored preferences.
struct SettingsValue {
    f32 BgValue = 0.5f;       // The volume of the effects.
    f32 AudioEfValue = 0.5f;  // The volume of the music.
    i32 Shock = 1;            // Vibration: 1 is on.
};

class SettingsWnd : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/SettingWind";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table | LivesWith::Player};
    static inline Ref<SettingsWnd> Instance;
    static inline SettingsValue Settings;
    static std::span<const WidgetField<SettingsWnd>> DeclaredWidgets();

    // Also applies the volumes.
    static void LoadSettings();
    static void SaveSettings();

    // Gives way to the fish book.
    void ShowFishPx();

private:
    // Gives the sound the volumes of the settings.
    static void ApplyVolumes();

    void OnCreate() override;
    void OnDestroy() override;
    void BindControls();
    void LeaveAndClose();
    void OpenFeedback();
    void WriteToUs();
    Ref<Slider> m_BgVBar;  // The effects, under "Music2".
    Ref<Slider> m_Music;   // The music, under "Music1".
    Ref<Toggle> m_Shock;
    Ref<Label> m_BackLabel;
    // The phone's mail app stands in front at once; until it does, a second press opens no second letter.
    SpendGuard m_Writing{"The letter to us"};
};
