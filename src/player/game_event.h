// Game events: what tasks, achievements and activities count. Each comes with a bind value, which narrows it, and an
// amount.
#pragma once

#include "base/types.h"

enum class EventTargetType : u8 {
    ET_NULL = 0,
    ET_GetGlobel = 1,
    ET_GetMadel = 2,  // Medals or crystals.
    ET_GetCurren = 3,
    ET_UpperLevel = 4,
    ET_CatchFish = 5,  // Bound to the fish type.
    ET_SendGiff = 6,
    ET_UseSkill = 7,        // Bound to the skill.
    ET_LauncherGlobel = 8,  // One catch by a cannon, bound to its gold.
    ET_MaxGlobelSum = 9,    // This and the next two carry a total, not a gain.
    ET_ToLevel = 10,
    ET_MaxCurren = 11,
    ET_Recharge = 12,
    ET_Daily = 13,
    ET_WeekDaily = 14,
    ET_Recharge_One = 15,
    ET_Recharge_First = 16,
    ET_Login = 17,
    ET_ChangeBulletRate = 18,
    ET_RoomLottery = 19,
    ET_MaxMedalSum = 20,
    ET_GetGuideTaskReward = 21,
    ET_Max = 22,
};

// The names carry their own prefix, so they may be used bare.
using enum EventTargetType;
