// What every page of the activities window reads of the configuration and the player's record: the kinds of
// activity, the steps claimed, and how a reward's count reads.
#pragma once

#include <string>

#include "config/tables/tasks.h"

// The kinds of activity, by id. Only those below ActivityMax_Num have a page in the activities window.
enum class ActivityType {
    RangeReturnDouble = 2,
    YiWPJ = 3,
    LevelActivity = 4,
    PayActivity = 5,
    YuanDanHD = 6,
    Zhongqiu = 7,
    QiRenJie = 8,
    GuoQingHuoDong = 9,
    ChunJie = 10,
    ChongZhiSongCaiLiao = 11,
    ChongZhiHaoJiao = 12,
    XinChunTuLong = 13,
    ActivityMax_Num = 20,
    FirstChrange = 101,
    ZhiShengQiPao = 102,
    OneHaoLi = 104,
};

constexpr u8 IdOf(ActivityType type) {
    return static_cast<u8>(type);
}

// The claimed steps of an activity are the bitwise OR of their ids, each a single bit.
inline bool IsStepClaimed(i32 claimedSteps, i32 stepId) {
    return (claimedSteps & stepId) != 0;
}

// A reward's count as the activities write it: "X9999", then in units of ten thousand, "X1W", "X1.5W".
std::string ActivityAmountText(u32 amount);
const tagActionConfig* ActivityConfigOf(u8 id);
// The activity's own bit in the player's record: it is over, and all its steps are paid.
bool IsActivityDone(u8 id);

// The kinds whose page the refresh of the whole list brings up to date; the others change only by their own event.
bool RefreshesWithTheList(u8 type);
