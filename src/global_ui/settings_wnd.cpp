/*
 * Shows the settings and changes them in place. OnCreate takes the current volumes from the audio
 * manager and ties the controls to the static Settings, so that a moved slider is heard at once.
 * OnDestroy stores the result, which is why the buttons that leave for another window or for the
 * logon screen only need to close this one.
 */
#include "global_ui/settings_wnd.h"

#include "core/audio/global_audio_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/exit_windows.h"
#include "hall/extras/hall_forms.h"
#include "platform/game_appliction.h"
#include "scene_hud/fish_map.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(SettingsWnd);

namespace {

void Close() {
    WindowsManager::Instance().Close<SettingsWnd>();
}

}  // namespace

std::span<const WidgetField<SettingsWnd>> SettingsWnd::DeclaredWidgets() {
    static constexpr WidgetField<SettingsWnd> widgets[]{
        WidgetAt<&SettingsWnd::m_Music>("Music1/Scroll Bar_bgVolue"),
        WidgetAt<&SettingsWnd::m_BgVBar>("Music2/Scroll Bar_Music"),
        WidgetAt<&SettingsWnd::m_Shock>("IsShock"),
        WidgetAt<&SettingsWnd::m_BackLabel>("Back/Label"),
        ClickAt<&CloseWindowOf<SettingsWnd>>("Close"),
        HeldAt<&SettingsWnd::LeaveAndClose>("Back",
                                            "the window closes, and the logon screen takes the place of the hall"),
        ClickAt<&SettingsWnd::OpenFeedback>("About"),
        SendsAt<&SettingsWnd::WriteToUs, &SettingsWnd::m_Writing>("FishShow", ForSettleTime()),
    };
    return widgets;
}

void SettingsWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // The sliders start from the volumes that the audio manager holds now. This has to come before
    // BindControls, which reads Settings.
    Settings.BgValue = GlobalAudioMgr::Instance().BgValue();
    Settings.AudioEfValue = GlobalAudioMgr::Instance().Value();
    BindControls();
    // At a table the same button leaves the table, so its label says so.
    if (LogicManager::Instance().IsPlaying())
        m_BackLabel->SetText(StringTable::GetString("settings_leave_table"));
}

void SettingsWnd::BindControls() {
    // The member pointer says which volume a slider sets, so one function serves both.
    const auto bindVolume = [this](const Ref<Slider>& slider, f32 SettingsValue::*volume) {
        // Set before the handler is added, so that giving the slider its first value does not call
        // the handler.
        slider->SetValue(Settings.*volume);
        slider->Changed.Add(this, [volume](f32 value) {
            Settings.*volume = value;
            ApplyVolumes();
        });
    };
    bindVolume(m_Music, &SettingsValue::AudioEfValue);
    bindVolume(m_BgVBar, &SettingsValue::BgValue);

    // Only 1 counts as on; any other stored number shows the toggle as off.
    m_Shock->SetOn(Settings.Shock == 1);
    m_Shock->Changed.Add(this, [](bool on) { Settings.Shock = on ? 1 : 0; });
}

// The sliders and the toggle act at once, so what they changed is kept however the window goes: by its close button,
// by leaving the stage, by giving way to another window, or with the app.
void SettingsWnd::OnDestroy() {
    SaveSettings();
    View::OnDestroy();
}

void SettingsWnd::LeaveAndClose() {
    // The stage is left before the window is closed; the settings are stored on the way out by
    // OnDestroy.
    LeaveStage();
    Close();
}

void SettingsWnd::OpenFeedback() {
    WindowsManager::Instance().Open<HallFeedback>();
    Close();
}

void SettingsWnd::WriteToUs() {
    // On other platforms a press opens nothing.
    if (SceneMain::Platform() == RuntimePlatform::Android)
        GameAppliction::GetInstance().goToSendEmail();
}

void SettingsWnd::ShowFishPx() {
    WindowsManager::Instance().Open<FishMap>();
    Close();
}
