/*
 * Keeps the running activities in step with the server and claims their rewards step by step.
 * Progress is one counter per activity, while the steps already paid are bits in ActionStates, so
 * a step is claimable when its value is reached and its bit is clear. A payment can come back in
 * two ways: as a changed record, where the activity stays, or as a reward reply, after which it
 * leaves the list. Both end in AnnounceReward when the step can be found.
 */
#include "player/conditions/role_action.h"

#include "config/fish_config.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"

namespace {

const ManagerRegistration<RoleActionManager> Registration;

// A step's ID serves as a bit mask, not as an index: with ActionStates at 5, steps 1 and 4 are
// rewarded and step 2 is not.
bool IsRewarded(const RoleActionBase& action, i32 stepId) {
    return (action.GetInfo().ActionStates & stepId) != 0;
}

void AnnounceReward(u8 id, i32 stepId, u16 rewardId) {
    Raise<tagActionOnceRewardEvent>(id, stepId, rewardId);
    Report(UOM_Action_GetReward_Sucess);
}

}  // namespace

const tagActionConfig* ActionFamily::FindConfig(u8 id) {
    return Find(FishConfig::Instance().m_ActionInfo.m_ActionMap, id);
}

// Two ranges of the enum count, and the kinds between ET_Recharge and ET_Recharge_One are left
// out. Create rejects an activity of such a kind, so it does not enter the list.
bool ActionFamily::Counts(EventTargetType kind) {
    return (kind > ET_NULL && kind <= ET_Recharge) || (kind >= ET_Recharge_One && kind <= ET_Login);
}

ConditionRule ActionFamily::RuleOf(const Config& config) {
    return {static_cast<EventTargetType>(config.EventID), config.BindParam};
}

bool RoleActionManager::GetActionIsFinish(u8 id) const {
    return HasBit(Me().GetActionStates(), id);
}

bool RoleActionManager::HasClaimableStep(u8 id) const {
    const Ptr action = Held(id);
    return action && FindIf(action->GetConfig().EventMap, [&](const auto& step) {
               return !IsRewarded(*action, step.second.ID) && step.second.FinishValue <= action->GetValue();
           });
}

// The step is looked up before its value is compared, and each refusal has its own message.
// Nothing is sent unless all five tests pass.
bool RoleActionManager::GetActionReward(u8 id, i32 stepId) {
    const Ptr action = Held(id);
    if (!action)
        return Refuse(UOM_Action_GetReward_Failed_1);
    const tagActionEventConfig* step = Find(action->GetConfig().EventMap, stepId);
    if (!step)
        return Refuse(UOM_Action_GetReward_Failed_2);
    if (action->GetValue() < step->FinishValue)
        return Refuse(UOM_Action_GetReward_Failed_3);
    if (IsRewarded(*action, stepId))
        return Refuse(UOM_Action_GetReward_Failed_4);
    if (!action->GetConfig().IsInTime())
        return Refuse(UOM_Action_GetReward_Failed_5);
    return SendRequest(MakeCommand<CL_Cmd_GetActionReward>(id, stepId), ClaimWait);
}

void RoleActionManager::SendGetActionInfoByServer(u8 id) {
    SendRequest(MakeCommand<CL_Cmd_GetOnceActionInfo>(id));
}

void RoleActionManager::GetFirstRechargeReward() {
    SendRequest(MakeCommand<CL_Cmd_GetActionReward>(FirstRechargeID, 1), ClaimWait);
}

bool RoleActionManager::HandleCmd(const NetCmdBase& command) {
    if (const auto* one = command.TryAs<LC_Cmd_GetOnceActionInfo>())
        return HandleChangeActionInfo(one->ActionInfo);
    if (const auto* joined = command.TryAs<LC_Cmd_JoinAction>())
        return HandleJoinActionInfo(joined->ActionID);

    if (const auto* rewarded = command.TryAs<LC_Cmd_GetActionReward>())
        HandleGetActionReward(rewarded->ActionID);
    else if (const auto* deleted = command.TryAs<LC_Cmd_DelAction>())
        HandleDelActionInfo(deleted->ActionID);
    else if (const auto* part = command.TryAs<LC_Cmd_GetRoleActionInfo>(); part && ReceivePart(*part))
        Raise<tagActionChangeEvent>();
    return true;
}

// The reply does not name the step, so the first unrewarded one is taken to be it.
void RoleActionManager::HandleGetActionReward(u8 id) {
    CloseWaitBox();
    // Taken before the removal: this shared pointer keeps the condition alive, and its states and
    // steps are still needed below to find the reward.
    const Ptr action = Held(id);
    HandleDelActionInfo(id);
    PaidOut();
    // An activity that was not held still closes the wait box and runs PaidOut; only the reward
    // announcement is left out, as there are no steps to search.
    if (!action)
        return;
    const auto isOpen = [&](const auto& step) { return !IsRewarded(*action, step.second.ID); };
    if (const auto* step = FindIf(action->GetConfig().EventMap, isOpen))
        AnnounceReward(id, step->second.ID, step->second.RewardID);
}

bool RoleActionManager::HandleChangeActionInfo(const tagRoleActionInfo& info) {
    CloseWaitBox();
    if (const Ptr action = Held(info.ActionID)) {
        // The bits that differ name the step just paid: 5 before and 7 now give 2. This has to be
        // computed before Correct overwrites the old states. If two bits change at once, say 1 to
        // 7, the result is 6, and a reward is announced only if a step has that key.
        const i32 stepId = action->GetInfo().ActionStates ^ info.ActionStates;
        action->Correct(info);
        if (const tagActionEventConfig* step = Find(action->GetConfig().EventMap, stepId))
            AnnounceReward(info.ActionID, stepId, step->RewardID);
        return true;
    }
    if (!Add(info))
        return false;
    ActionFamily::Announce(info.ActionID);
    return true;
}

bool RoleActionManager::HandleJoinActionInfo(u8 id) {
    // The record starts with no rewarded steps and a count of zero, which Create raises to the
    // player's present total for a record-high kind.
    if (!Add({.ActionID = id}))
        return false;
    PlayerRole::Instance().UpdateRoleEventHandle();
    ActionFamily::Announce(id);
    return true;
}

void RoleActionManager::HandleDelActionInfo(u8 id) {
    Remove(id);
    ActionFamily::Announce(id);
}
