/*
 * Weighs a player's charm counts into one value and sends charm gifts. A gift passes three local
 * checks, for the target, the kind and the means to pay, and then goes to the server; no balance
 * or count is changed here. The server's result comes back through HandleCmd, which turns it into
 * a message and, on success, an event.
 */
#include "player_data/gifts/role_charm.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "net/protocol/commands/charm.h"
#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player_data/items/role_item.h"

namespace {

const ManagerRegistration<RoleCharm> Registration;

const OrderedMap<u8, tagCharmOnce>& CharmKinds() {
    return FishConfig::Instance().m_CharmInfo.CharmIndexMap;
}

// Items or money must cover the whole count alone; the two are not mixed. For 5 gifts at 2 items
// each, 9 items are too few, and then each of the three balances must cover all 5. The count is 64
// bits wide so that its product with a 32-bit price cannot overflow, and std::cmp_greater_equal
// compares by value, so a negative balance does not pass as a huge one.
bool CanPayFor(const tagCharmOnce& kind, u64 count) {
    const auto covers = [count](auto balance, u32 price) { return std::cmp_greater_equal(balance, count * price); };
    if (covers(PlayerRole::Instance().ItemManager().GetItemSum(kind.ItemID, false), kind.ItemSum))
        return true;
    return covers(Me().GetGlobel(), kind.UserGlobel) && covers(Me().GetMedal(), kind.UserMedal) &&
           covers(Me().GetCurrency(), kind.UserCurrcey);
}

void ReportGiven(const LC_Cmd_ChangeRoleCharmResult& reply) {
    if (reply.Result)
        Raise<tagUserChangeEvent>(reply.dwDestUserID, reply.dwDestUserCharmValue);
    Report(reply.Result ? UOM_Charm_SendCharm_Sucess : UOM_Charm_SendCharm_Failed_4);
}

}  // namespace

i32 RoleCharm::GetCharmValue() const {
    return GetCharmValue(Me().GetCharmInfo());
}

i32 RoleCharm::GetCharmValue(u32 dwUserID) const {
    if (dwUserID == Me().GetUserID())
        return GetCharmValue();
    const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(dwUserID);
    return role ? GetCharmValue(role->GetCharmInfo()) : 0;
}

i32 RoleCharm::GetCharmValue(std::span<const u32> charmInfo) const {
    u32 value = 0;  // Unsigned, so that it may wrap.
    // A negative weight works through the wrapping: counts of 2 and 3 with weights 10 and -10 add
    // up modulo 2^32 to what the final cast reads as -10.
    for (const auto& [index, kind] : CharmKinds())
        value += AtOr(charmInfo, index) * static_cast<u32>(kind.ChangeCharmValue);
    return static_cast<i32>(value);
}

bool RoleCharm::SendAddTargetUserCharm(u32 userId, u8 charmIndex, u32 count) {
    if (userId == Me().GetUserID())
        return Refuse(UOM_Charm_SendCharm_Failed_1);
    const tagCharmOnce* kind = Find(CharmKinds(), charmIndex);
    if (!kind)
        return Refuse(UOM_Charm_SendCharm_Failed_2);
    if (!CanPayFor(*kind, count))
        return Refuse(UOM_Charm_SendCharm_Failed_3);
    return SendRequest(MakeCommand<CL_Cmd_ChangeOtherUserCharm>(userId, charmIndex, count));
}

bool RoleCharm::HandleCmd(const NetCmdBase& obj) {
    if (const auto* reply = obj.TryAs<LC_Cmd_ChangeRoleCharmResult>())
        ReportGiven(*reply);
    else if (const auto* gift = obj.TryAs<LC_Cmd_TableRoleCharmInfo>())
        Raise<tagCharmRewardOnce>(gift->SrcUserID, gift->DestUserID, gift->CharmIndex, gift->ItemSum);
    return true;
}
