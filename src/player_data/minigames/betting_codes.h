// The user-operation codes with which a betting game reports a refusal or an outcome; each game has its own numbers.
#pragma once

#include "player/events/user_operate_message.h"

struct BettingCodes {
    UserOperateMessage JoinSucess, JoinNoGold, JoinFailed;
    UserOperateMessage BetSucess, BetBadArea, BetOverLimit, BetBankerCannotPay, BetByBanker, BetClosed, BetNothing,
        BetNoGold;
    UserOperateMessage QueueSucess, QueueNoGold, QueueFailed, QueueAlready;
    UserOperateMessage FirstSeatSucess, FirstSeatNotQueued, FirstSeatNoGold, FirstSeatFailed, FirstSeatAlready;
    UserOperateMessage LeaveQueueSucess, LeaveQueueNotQueued, LeaveQueueFailed;
    UserOperateMessage StepDownSucess, StepDownNotBanker, StepDownFailed;
    UserOperateMessage VipSucess, VipBadSeat, VipNoVip, VipFailed, VipAlready, VipIsBanker;
    UserOperateMessage LeaveVipSucess, LeaveVipNotSeated;
};
