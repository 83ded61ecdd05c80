// The slot game's own switches for its music and its sounds. Each goes from full volume to silence and back, and is
// stored with the other settings.
#pragma once

#include "core/windows/view.h"

class Slider;

class SHZ_Settings final : public View {
public:
    static constexpr std::string_view WindowPath = "GameRes/VuvoDuRivav/SHZ_Settings";
    static constexpr WindowLifetime WindowLife{LivesWith::MiniGame};

    bool IsMusicOn() const;
    bool AreSoundsOn() const;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void Switch(const Ref<Slider>& bar, f32& stored, void (*apply)(f32 volume));
    static void ShowState(const Ref<Slider>& bar);

    Ref<Node> mTranform;
    Ref<Slider> bg;     // The music.
    Ref<Slider> music;  // The sounds.
};
