// How a game event moves a counter. Tasks, achievements and activities all count by this one rule.
#pragma once

#include <optional>

#include "player/game_event.h"

struct GameEvent {
    EventTargetType Kind{};
    i32 BindParam{};
    i64 Value{};
};

struct ConditionRule {
    // As the bind value of a fish or skill condition: every fish, or every skill.
    static constexpr i32 AnyBind = 255;

    EventTargetType Kind{};
    i32 BindParam{};

    // The counter after the event; nothing when the event does not count.
    std::optional<i32> Advance(i32 progress, const GameEvent& event) const;
    // For a record high, the player's present total, from which it starts.
    std::optional<GameEvent> StartingEvent() const;
};
