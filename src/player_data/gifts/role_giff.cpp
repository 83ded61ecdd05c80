/*
 * Keeps the mailbox of waiting gifts and the count of gifts sent to each friend today, and guards
 * the daily limits before a request goes out. Sending a request changes neither list. They move
 * when the server's answers come through HandleCmd, or when the day changes or the lists are
 * cleared. Long answers come in parts, and their events wait until the list is complete, so that a
 * window fills once.
 */
#include "player_data/gifts/role_giff.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/days_ago.h"

namespace {

const ManagerRegistration<RoleGiff> Registration;

// What an accepted gift is shown as, whatever the gift settings name.
constexpr u16 GiftRewardID = 2;
constexpr u32 GoldItemID = 101;

const tagGiffConfig& Limits() {
    return FishConfig::Instance().m_GiffInfo;
}

// Shared by accepting one gift and accepting all. The limit itself is already too many: with a
// limit of 10, a player who has accepted 9 may go on and one who has accepted 10 may not.
bool MayAcceptMore() {
    return Me().GetAcceptGiffSum() < Limits().AcceptSubLimitByDay;
}

// Shows one sum for many gifts: if the reward's first item is 50, three gifts show 150. Without
// such a reward, or with an empty one, no window opens.
void ShowGoldOf(u32 gifts) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(GiftRewardID);
    if (reward && !reward->RewardItemVec.empty())
        GlobalHallUIMgr::ShowRewardWnd(
            std::vector{tagItemOnce(GoldItemID, reward->RewardItemVec[0].ItemSum * gifts, 0)});
}

}  // namespace

bool RoleGiff::SendGiffToOtherUser(u32 userId) {
    if (Me().GetSendGiffSum() >= Limits().SendSumLimitByDay)
        return Refuse(UOM_Giff_SendGiff_Failed_1);
    // A friend without an entry has been sent nothing today and passes.
    if (const u8* sent = Find(GissNowDaySendMap.Held(), userId); sent && *sent >= Limits().SendOnceUserLimitByDay)
        return Refuse(UOM_Giff_SendGiff_Failed_2);
    if (userId == Me().GetUserID())
        return Refuse(UOM_Giff_SendGiff_Failed_3);
    Report(UOM_Giff_SendGiff_Sucess);  // At once, and again when the server confirms.
    return SendRequest(MakeCommand<CL_Cmd_AddRoleGiff>(userId));
}

bool RoleGiff::SendAcceptGiff(u32 giftId) {
    if (!MayAcceptMore())
        return Refuse(UOM_Giff_AcceptGiff_Failed_1);
    if (!GiffMap.Held().contains(giftId))
        return Refuse(UOM_Giff_AcceptGiff_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_GetRoleGiffReward>(giftId));
}

bool RoleGiff::SendAcceptAllGiff() {
    if (!MayAcceptMore())
        return Refuse(UOM_Giff_GetAllGiff_Failed_1);
    // An empty mailbox gives false without a message, unlike the limit above.
    return !GiffMap.Held().empty() && SendRequest(CL_Cmd_GetAllRoleGiffReward());
}

bool RoleGiff::HandleCmd(const NetCmdBase& obj) {
    if (const auto* waiting = obj.TryAs<LC_Cmd_GetRoleGiff>())
        Load(*waiting);
    else if (const auto* sentToday = obj.TryAs<LC_Cmd_GetRoleNowDaySendGiff>())
        Load(*sentToday);
    else if (const auto* received = obj.TryAs<LC_Cmd_AddBeRoleGiff>())
        Received(received->GiffInfo);
    else if (const auto* sent = obj.TryAs<LC_Cmd_AddRoleGiffResult>())
        Sent(*sent);
    else if (const auto* one = obj.TryAs<LC_Cmd_GetRoleGiffReward>())
        Accepted(one->GiffID);
    else if (const auto* all = obj.TryAs<LC_Cmd_GetAllRoleGiffReward>())
        AcceptedAll(*all);
    else if (const auto* expired = obj.TryAs<LC_Cmd_DelRoleGiff>())
        Expired(*expired);
    return true;
}

void RoleGiff::Load(const LC_Cmd_GetRoleGiff& part) {
    if (GiffMap.Receive(part, [&](const tagGiffClientInfo& gift) { File(gift); }))
        Raise<tagGiffChangeEvent>();
}

void RoleGiff::Load(const LC_Cmd_GetRoleNowDaySendGiff& part) {
    const auto count = [&](const tagNowDaySendGiffInfo& sent) {
        // The server's count replaces the held one and is not added to it, so loading the list
        // again does not double it.
        GissNowDaySendMap.Held()[sent.dwUserID] = sent.SendSum;
    };
    if (GissNowDaySendMap.Receive(part, count))
        Raise<tagGiffSendInfoChangeEvent>();
}

void RoleGiff::Received(const tagGiffClientInfo& gift) {
    File(gift);
    Raise<tagGiffAddEvent>(gift.OnlyID);
}

void RoleGiff::Sent(const LC_Cmd_AddRoleGiffResult& reply) {
    if (!reply.Result)
        return Report(UOM_Giff_SendGiff_Failed_4);
    // Counted when the server confirms and not when the request is sent, so a failed gift uses up
    // none of the friend's limit. A friend's first gift creates the entry and brings it to 1.
    ++GissNowDaySendMap.Held()[reply.dwDestUserID];
    PlayerRole::Instance().HandleEvent(ET_SendGiff, 0, 1);
    Raise<tagGiffSendInfoOnceChangeEvent>(reply.dwDestUserID);
    Report(UOM_Giff_SendGiff_Sucess);
}

void RoleGiff::Accepted(u32 giftId) {
    GlobalHallUIMgr::ShowRewardWnd(std::vector{GiftRewardID});
    // The gift leaves the mailbox before the event, so a listener that reads the map no longer
    // finds it.
    GiffMap.Held().erase(giftId);
    Raise<tagGiffDelEvent>(giftId);
    Report(UOM_Giff_AcceptGiff_Sucess);
}

void RoleGiff::AcceptedAll(const LC_Cmd_GetAllRoleGiffReward& part) {
    // The tally runs across parts, so the first one must start it at 0, or the rest of a reply
    // that broke off would be added. Parts of 20, 20 and 5 gifts end at 45.
    if (part.IsFirstPart())
        m_AcceptedSoFar = 0;
    for (const u32 giftId : RecordsOf(part)) {
        GiffMap.Held().erase(giftId);
        // Counts what the server lists, whether or not the gift was held here.
        ++m_AcceptedSoFar;
    }
    if (!part.IsLastPart())
        return;
    const u32 accepted = std::exchange(m_AcceptedSoFar, 0);
    Raise<tagGiffChangeEvent>();
    ShowGoldOf(accepted);
    Report(UOM_Giff_GetAllGiff_Sucess);
}

// The server clears old gifts out as its day changes, so today's counts start again too.
void RoleGiff::Expired(const LC_Cmd_DelRoleGiff& part) {
    for (const u32 giftId : RecordsOf(part))
        GiffMap.Held().erase(giftId);
    // The gifts of each part are erased as it comes, but the counts and the events wait for the
    // last part.
    if (!part.IsLastPart())
        return;
    GissNowDaySendMap.Held().clear();
    Raise<tagGiffChangeEvent>();
    Raise<tagGiffSendInfoChangeEvent>();
}

void RoleGiff::OnNewDay() {
    if (GiffMap.Held().empty())
        return;
    // Bound by reference, because the age must change in the held gift itself and not in a copy.
    // An empty mailbox has already returned, without an event.
    for (auto& [giftId, gift] : GiffMap.Held())
        AddDay(gift.DiffTime);
    Raise<tagGiffChangeEvent>();
}

void RoleGiff::OnDayChange() {
    GissNowDaySendMap.Held().clear();
    Raise<tagGiffSendInfoChangeEvent>();
}

// A fresh object replaces this one, so both lists and the accept-all tally go back to their
// starting state together, and a member added later is reset too.
void RoleGiff::OnClear() {
    *this = RoleGiff();
}

void RoleGiff::ResetInfo() {
    OnClear();
    Raise<tagGiffChangeEvent>();
}
