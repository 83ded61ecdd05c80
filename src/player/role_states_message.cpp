/*
 * Answers whether a badge is lit, from the stored word of flags or, for two badges, by asking the
 * manager concerned at that moment.
 */
#include "player/role_states_message.h"

#include "net/protocol/commands/role_message.h"
#include "player/conditions/role_action.h"
#include "player/events/player_events.h"
#include "player/player_role.h"
#include "player_data/shop/role_month_card.h"

namespace {
const ManagerRegistration<RoleStatesMessage> Registration;
}

bool RoleStatesMessage::IsLit(RoleMessageType badge) const {
    // These two must be caught before the mask: 4097 is 4096 + 1, so masking with it would also
    // match the mail bit.
    if (badge == RMT_QianPao)
        return GetQianPao();
    if (badge == RMT_MonthCard)
        return GetMonthCard();
    return (StatesData & static_cast<u32>(badge)) != 0;
}

bool RoleStatesMessage::GetQianPao() const {
    return PlayerRole::Instance().ActionManager().HasClaimableStep(RoleActionManager::CannonOfferID);
}

bool RoleStatesMessage::GetMonthCard() const {
    return PlayerRole::Instance().RoleMonthCard().IsCanGetRoleMonthCardReward();
}

bool RoleStatesMessage::HandleCmd(const NetCmdBase& command) {
    if (const auto* push = command.TryAs<LC_Cmd_RoleMessageChange>()) {
        StatesData = push->RoleMessageData;
        Raise<tagRoleStatesChangeEvent>(StatesData);
    }
    // True for any command, even one that is not the push.
    return true;
}
