/*
 * Applies the server's achievement commands to the held conditions and sends the player's claims.
 * A claim leaves through GetAchievementReward under a wait box; its reply comes back through
 * HandleCmd, which closes the box and drops the achievement from the list. Between the server's
 * messages the counters are moved by Condition, using the table lookup, event kinds and rule that
 * AchievementFamily supplies here.
 */
#include "player/conditions/role_achievement.h"

#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"

namespace {

const ManagerRegistration<RoleAchievementManager> Registration;

}  // namespace

const tagAchievementConfig* AchievementFamily::FindConfig(u8 id) {
    return Find(FishConfig::Instance().m_AchievementInfo.m_AchievementMap, id);
}

// Compares by the order of the enum, so a kind inserted between ET_NULL and ET_Recharge becomes
// countable here without further change.
bool AchievementFamily::Counts(EventTargetType kind) {
    return kind > ET_NULL && kind <= ET_Recharge;
}

ConditionRule AchievementFamily::RuleOf(const Config& config) {
    return {static_cast<EventTargetType>(config.AchievementEventInfo.EventID), config.AchievementEventInfo.BindParam};
}

bool RoleAchievementManager::GetAchievementIsFinish(u8 id) const {
    return HasBit(Me().GetAchievementStates(), id);
}

// Both tests use what is held locally, and nothing is sent when one fails. The local counter may
// run ahead of the server's, so passing them does not settle the claim; the achievement stays in
// the list until the reply arrives.
bool RoleAchievementManager::GetAchievementReward(u8 id) {
    const Ptr achievement = Held(id);
    if (!achievement)
        return Refuse(UOM_Achievement_GetReward_Failed_1);
    if (!achievement->IsEventFinish())
        return Refuse(UOM_Achievement_GetReward_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_GetAchievementReward>(id), ClaimWait);
}

bool RoleAchievementManager::HandleCmd(const NetCmdBase& command) {
    // An info or a join passes on its handler's result, which is false when no condition could be
    // made for the id. The commands further down answer true even for an id that is not held.
    if (const auto* one = command.TryAs<LC_Cmd_GetOnceAchievementInfo>())
        return HandleChangeAchievementInfo(one->AchievementInfo);
    if (const auto* joined = command.TryAs<LC_Cmd_JoinAchievement>())
        return HandleJoinAchievementInfo(joined->AchievementID);

    if (const auto* finished = command.TryAs<LC_Cmd_AchievementAllEventFinish>())
        HandleAchievementAllEventFinish(finished->AchievementID);
    else if (const auto* rewarded = command.TryAs<LC_Cmd_GetAchievementReward>())
        HandleGetAchievementReward(rewarded->AchievementID);
    else if (const auto* deleted = command.TryAs<LC_Cmd_DelAchievement>())
        HandleDelAchievementInfo(deleted->AchievementID);
    else if (const auto* part = command.TryAs<LC_Cmd_GetRoleAchievementInfo>(); part && ReceivePart(*part))
        Raise<tagAchievementChangeEvent>();
    return true;
}

void RoleAchievementManager::HandleAchievementAllEventFinish(u8 id) {
    const Ptr achievement = Held(id);
    if (!achievement) {
        // The reply to this request arrives as a single info, and HandleChangeAchievementInfo then
        // adds the achievement.
        SendRequest(MakeCommand<CL_Cmd_GetOnceAchievementInfo>(id));
        return;
    }
    // The local count may lag behind the server's verdict: at 7 of 10, Finish sets it to 10, so
    // that GetAchievementReward accepts the claim.
    achievement->Finish();
    AchievementFamily::Announce(id);
    Raise<tagAchievementEventFinishEvent>(id);
}

void RoleAchievementManager::HandleGetAchievementReward(u8 id) {
    CloseWaitBox();
    Remove(id);
    GlobalAudioMgr::Instance().PlayOrdianryMusic(Audio::OrdianryMusic::m_Achivement, 1);
    Report(UOM_Achievement_GetReward_Sucess);
    // Announced after the removal, so a listener that looks the achievement up finds null.
    AchievementFamily::Announce(id);
}

// Correct announces the change itself, which is why only the branch that adds a new achievement
// calls Announce.
bool RoleAchievementManager::HandleChangeAchievementInfo(const tagRoleAchievementInfo& info) {
    if (const Ptr achievement = Held(info.AchievementID))
        achievement->Correct(info);
    else if (Add(info))
        AchievementFamily::Announce(info.AchievementID);
    else
        return false;
    return true;
}

bool RoleAchievementManager::HandleJoinAchievementInfo(u8 id) {
    if (!Add({.AchievementID = id}))
        return false;
    PlayerRole::Instance().UpdateRoleEventHandle();
    AchievementFamily::Announce(id);
    return true;
}

void RoleAchievementManager::HandleDelAchievementInfo(u8 id) {
    Remove(id);
    AchievementFamily::Announce(id);
}
