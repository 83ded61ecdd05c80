// The month card: whether it is active, what it grants, and its daily pay. Its state lies in the player's record.
#pragma once

#include "base/types.h"

class RoleMonthCard {
public:
    bool IsInMonthCard() const;
    bool IsCanAutoFire() const;
    // The factor on lottery prizes; 1 without a card.
    f32 AddLotteryRate() const;

    bool IsCanGetRoleMonthCardReward() const;
    // Claims today's pay. False when it was refused and nothing was sent.
    bool GetRoleMonthCardReward();
};
