// What the table reports of a catch. The model counts it, and the scene pays it out as the fish die.
#pragma once

#include <vector>

#include "base/ref.h"
#include "sea/seats.h"

class Fish;

struct CatchFishData {
    static constexpr u8 NoSuchFish = 255;

    u8 FishType = NoSuchFish;
    Ref<Fish> FishObj;  // Empty once the fish has left the table.

    bool IsValidFishType() const { return FishType != NoSuchFish; }
};

enum class CatchKind : u8 { Bullet = 0, Laser = 1, Skill = 2 };

struct CatchedData {
    ClientSeatId ClientSeat{};
    CatchKind CatchType{};
    u8 SubType{};  // The type of the cannon, the laser or the skill.
    i64 GoldNum{};
    u8 RateIndex{};
    std::vector<CatchFishData> FishList;
    u8 DeadNum{};  // How many of the fish have begun to pay out.
    u8 GoldFinished{};
};
