/*
 * Looks up activities in the configuration and in the player's record, and keeps no state between
 * calls.
 */
#include "rewards/activities/activity_rules.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "net/protocol/int256.h"
#include "player/roles/role_me.h"

std::string ActivityAmountText(u32 amount) {
    return GameTools::GetBitNumber("X", amount, 10000, 0, "W");
}

const tagActionConfig* ActivityConfigOf(u8 id) {
    // Null for an id that the configuration does not list.
    return Find(FishConfig::Instance().m_ActionInfo.m_ActionMap, id);
}

bool IsActivityDone(u8 id) {
    const int256* done = Me().GetActionStates();
    // Without a record the activity counts as not done.
    return done && int256Function::GetBitStates(*done, id);
}

bool RefreshesWithTheList(u8 type) {
    using enum ActivityType;
    return Has(
        std::initializer_list<ActivityType>{RangeReturnDouble, YiWPJ, LevelActivity, PayActivity, Zhongqiu, QiRenJie},
        static_cast<ActivityType>(type));
}
