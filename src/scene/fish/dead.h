// Sits beside a fish's animator. When the fish begins to die, laugh or attack, it starts the effect of that name and,
// for the bosses that have one, sounds the voice.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Dead final : public Component {
public:
    explicit Dead(u8 fishType) : m_FishType(fishType) {}

private:
    void OnCreate() override;
    void OnHide() override { CancelTimers(); }
    void OnStateEnter(std::string_view state);

    u8 m_FishType;
};
