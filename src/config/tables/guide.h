#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/types.h"
#include "base/vector_math.h"

// The new-player guides: each "model" is a start condition and a chain of steps.

struct StepConfig {
    // As a next step it ends the guide. No step number is higher.
    static constexpr u32 Finished = 255;

    u32 NowStep{};
    bool State{};
    u32 NextStep{};
    Vec3 Direction{};
    Vec2 HandPosition{};
    Vec2 FarmePosition{};  // The highlight frame.
    Vec2 FigurePosition{};
    bool IsShowBreakGUID{};
    bool IsShowHandEF{};
    bool IsShowHand{};
    std::string StepShowText;
    u8 FontSize{};
    Vec2 FarmeSize{};
};

struct ModelConfig {
    u32 ModleID{};
    u32 StartGUIDLevel{};
    u16 StartGUIDRate{};
    i64 StartGoldGUID{};
    u8 IfType{};  // The condition that applies: 0 level, 1 highest unlocked rate, 2 gold, anything else none.
    OrderedMap<u32, ::StepConfig> StepConfig;
};

struct GUIDConfig {
    u8 FishType{};
    u8 BulletCount{};
    u8 FireBulletCount{};
    u8 GUIDFinishedTask{};
    u8 NewFishSceneStep{};
    OrderedMap<u32, ModelConfig> tagGUIDConfig;
};
