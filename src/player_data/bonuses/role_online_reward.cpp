/*
 * Decides which online-time rewards can be claimed, sends the claims and stores what the server
 * answers. Flags and seconds live in the player's record, and the rewards themselves in the
 * configuration. Only the list from a claim of everything is kept in the class, and it is filled
 * part by part.
 */
#include "player_data/bonuses/role_online_reward.h"

#include "config/fish_config.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/events/reward_events.h"
#include "player/managers/lazy_list.h"
#include "player/managers/manager_set.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleOnlineReward> Registration;

constexpr u8 LastRewardId = 32;
// Where the flags of reward 1 lie in the player's state.
constexpr i32 FirstClaimedBit = 0;
constexpr i32 FirstReachedBit = 16;

const auto& Rewards() {
    return FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap;
}

// Ids count from 1, so reward 3 is claimed at bit 2 and reached at bit 18. Id 0 would give bit -1,
// and shifting by a negative count or by 64 or more is undefined, hence the range test before the
// shift.
bool HasFlag(i32 firstBit, u8 id) {
    const i32 bit = firstBit + id - 1;
    return bit >= 0 && bit < std::numeric_limits<u64>::digits && (Me().GetOnlineRewardStates() >> bit & 1) != 0;
}

void FinishClaim(const LC_Cmd_GetOnlineReward& reply) {
    Report(reply.Result ? UOM_OnlineReward_GetReward_Sucess : UOM_OnlineReward_GetReward_Failed_5);
    // The seconds are stored after a failed claim too, whereas the flags below change only on
    // success.
    Me().SetOnlineSec(reply.OnlineSec);
    CloseWaitBox();
    if (!reply.Result)
        return RoleOnlineReward::ClaimFailed();
    // Stored before the event, so that listeners already see the new flags.
    Me().SetOnlineRewardStates(reply.States);
    if (const tagOnceOnlienReward* reward = Find(Rewards(), reply.RewardID))
        Raise<tagOnlineRewardOnceChangeEvent>(reward->RewardID);
}

void ReceiveSeconds(const LC_Cmd_GetOnlineSec& reply) {
    CloseWaitBox();
    Me().SetOnlineSec(reply.OnlineSec);
    RoleOnlineReward::NextRewardReceived(reply.ID);
}

}  // namespace

bool RoleOnlineReward::IsCanGet(u8 ID) const {
    // A claimed reward may still be marked as reached, so ask IsAlreadyGet as well.
    return Rewards().contains(ID) && HasFlag(FirstReachedBit, ID);
}

bool RoleOnlineReward::IsAlreadyGet(u8 ID) const {
    return HasFlag(FirstClaimedBit, ID);
}

const tagOnceOnlienReward* RoleOnlineReward::FindValiedReward() const {
    const auto* entry = FindIf(Rewards(), [this](const auto& reward) { return !IsAlreadyGet(reward.first); });
    return entry ? &entry->second : nullptr;
}

// Goes by the minutes in the player's record and not by the reached flag, so it can differ from
// IsCanGet. The checks run from the id to the claim, and the first to fail picks the message.
// Exactly OnlineMin minutes are enough.
bool RoleOnlineReward::IsCanGetReward(u8 ID) {
    if (ID == 0 || ID > LastRewardId)
        return Refuse(UOM_OnlineReward_GetReward_Failed_1);
    const tagOnceOnlienReward* reward = Find(Rewards(), ID);
    if (!reward)
        return Refuse(UOM_OnlineReward_GetReward_Failed_2);
    if (Me().GetOnlineMin() < reward->OnlineMin)
        return Refuse(UOM_OnlineReward_GetReward_Failed_3);
    if (IsAlreadyGet(ID))
        return Refuse(UOM_OnlineReward_GetReward_Failed_4);
    return true;
}

bool RoleOnlineReward::SendGetReward(u8 ID) {
    return IsCanGetReward(ID) && SendRequest(MakeCommand<CL_Cmd_GetOnlineReward>(ID));
}

void RoleOnlineReward::GetOnlineSec() {
    SendRequest(CL_Cmd_GetOnlineSec(), {"ohtertext71", {}});
}

void RoleOnlineReward::ReceiveAllClaimed(const LC_Cmd_GetAllOnlineReward& part) {
    CloseWaitBox();
    // The first part drops the previous claim's list. Until the last part arrives the list is
    // incomplete, and only then does AllClaimed get it.
    if (part.IsFirstPart())
        OnlineRewardList.clear();
    for (const u8 id : RecordsOf(part)) {
        // An id missing from the configuration is dropped. What is stored is the entry's RewardID,
        // not the id that was sent.
        if (const tagOnceOnlienReward* reward = Find(Rewards(), id))
            OnlineRewardList.push_back(reward->RewardID);
    }
    if (part.IsLastPart())
        AllClaimed(OnlineRewardList);
}

bool RoleOnlineReward::HandleCmd(const NetCmdBase& obj) {
    if (const auto* claim = obj.TryAs<LC_Cmd_GetOnlineReward>())
        FinishClaim(*claim);
    else if (const auto* part = obj.TryAs<LC_Cmd_GetAllOnlineReward>())
        ReceiveAllClaimed(*part);
    else if (const auto* seconds = obj.TryAs<LC_Cmd_GetOnlineSec>())
        ReceiveSeconds(*seconds);
    return true;
}
