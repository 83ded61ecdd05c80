// The curtain that the hall raises as the player enters the slot game. It fills its bar in about a second, lingers a
// moment and closes itself with a flourish; meanwhile the slot game has started behind it.
#pragma once

#include "core/windows/view.h"
#include "engine/routine.h"

class Label;
class Slider;

class SHZ_Loading final : public View {
public:
    static constexpr std::string_view WindowPath = "GameRes/VuvoDuRivav/SHZ_Loading";
    static constexpr WindowLifetime WindowLife{LivesWith::Run};

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Routine Fill();

    Ref<Slider> mBar;
    Ref<Label> mLabel;
};
