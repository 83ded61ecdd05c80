// The slot game's own switches for its music and its sounds. Each goes from full volume to silence and back, and is
// stored with the other settings.
#pragma once

#include <span>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Slider;

class SHZ_Settings final : public View {
public:
    static constexpr std::string_view WindowPath = "GameRes/VuvoDuRivav/SHZ_Settings";
    static constexpr WindowLifetime WindowLife{LivesWith::MiniGame};
    static std::span<const WidgetField<SHZ_Settings>> DeclaredWidgets();

    bool IsMusicOn() const;
    bool AreSoundsOn() const;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void SwitchMusic();
    void SwitchSounds();
    void Switch(const Ref<Slider>& bar, Node& on, Node& off, f32& stored, void (*apply)(f32 volume));
    void ShowStates();
    // A switch shows its "on" look at full volume and its "off" look otherwise.
    static void ShowState(const Ref<Slider>& bar, Node& on, Node& off);

    Ref<Node> mTranform;
    Ref<Slider> bg;     // The music.
    Ref<Slider> music;  // The sounds.
    Ref<Node> m_MusicOn;
    Ref<Node> m_MusicOff;
    Ref<Node> m_SoundsOn;
    Ref<Node> m_SoundsOff;
};
