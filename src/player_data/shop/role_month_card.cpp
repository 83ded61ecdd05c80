/*
 * Answers what the month card allows by comparing the card ID and times in the player's record
 * with the server's clock, and by looking up the card's benefits in the configuration.
 */
#include "player_data/shop/role_month_card.h"

#include "config/fish_config.h"
#include "net/protocol/commands/role.h"
#include "player/managers/game_day.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleMonthCard> Registration;

// Null when the configuration has no card under the player's ID, so callers test it before use.
const tagMonthCard* MyCard() {
    return Find(FishConfig::Instance().m_MonthCardConfig.MonthCardMap, Me().GetMonthCardID());
}

}  // namespace

// ID 0 means no card; the end time itself still counts as active.
bool RoleMonthCard::IsInMonthCard() const {
    return Me().GetMonthCardID() != 0 && ServerNow() <= Me().GetMonthCardEndTime();
}

bool RoleMonthCard::IsCanAutoFire() const {
    const tagMonthCard* card = MyCard();
    return card && IsInMonthCard() && card->IsCanAutoFire;
}

f32 RoleMonthCard::AddLotteryRate() const {
    const tagMonthCard* card = MyCard();
    // The configured value is a percentage on top: 50 gives (50 + 100) / 100 = 1.5.
    return card && IsInMonthCard() ? (static_cast<f32>(card->AddLotteryRate) + 100) / 100 : 1;
}

bool RoleMonthCard::IsCanGetRoleMonthCardReward() const {
    return IsInMonthCard() && !IsGameToday(Me().GetMonthCardRewardTime());
}

bool RoleMonthCard::GetRoleMonthCardReward() {
    if (!IsInMonthCard())
        return Refuse(UOM_Role_MonthCardReward_Failed_1);
    // The card is known to be active here, so this can only mean that today's pay was already
    // taken.
    if (!IsCanGetRoleMonthCardReward())
        return Refuse(UOM_Role_MonthCardReward_Failed_2);
    return SendRequest(CL_Cmd_GetMonthCardReward(), {"ohtertext72", "ohtertext73"});
}
