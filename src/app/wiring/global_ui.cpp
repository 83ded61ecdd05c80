/*
 * Fills the function slots of GlobalHallUIMgr, so code that calls this facade reaches the windows
 * without depending on them. The head bar, notices, rewards, payment confirmation and service
 * window are parts of the one GlobalWindows, whose loading, updating and closing pass through the
 * same facade. The other slots go to the avatars, the shop, the month card and the friends.
 */
#include "app/wiring/wiring.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "global_ui/rewards/reward_merge.h"
#include "net/net_services.h"
#include "net/protocol/commands/message.h"
#include "player/avatars/header_manager.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/vip/month_card_logic_ui.h"
#include "social/friends/friend_sys_mgr.h"

namespace {

using Facade = GlobalHallUIMgr;

// The handlers call this when they run, not while they are being connected, so static
// initialisation does not touch GlobalWindows.
GlobalWindows& Windows() {
    return GlobalWindows::Instance();
}

void ConnectHeadBar() {
    Facade::ShowHead = [](HeadStatue mode) { Windows().Head.ShowHeadWind(mode); };
    Facade::ShowHeadTopBtns = [](bool show) { Windows().Head.SetTopBtns(show); };
    Facade::HidenHead = [] { Windows().Head.Hide(); };
    Facade::CloseHead = [] { Windows().Head.CloseWind(); };
    // The picture is taken by value and moved on, which spares a second copy.
    Facade::SetMyHeader = [](Picture head) { Windows().Head.SetMyHeader(std::move(head)); };
    Facade::UpdateExperienceDate = [] { Windows().Head.UpdateExperienceData(); };
    Facade::UpdateTopBtnsInfo = [] {
        Windows().Head.UpdateTopBtnsInfo();
        Windows().Head.SetHeadInf();
    };
    Facade::UpdateMyMatchInfoDate = [] { Windows().Head.UpdateMyMatchInfoDate(); };
    Facade::UpdateMyMatchScoreInfo = [] { Windows().Head.UpdateMyMatchScoreInfo(); };
    Facade::MatchScorePos = [] { return Windows().Head.ScorePos(); };
}

void ConnectNotices() {
    Facade::ShowSystemNotice = [](const NoticeInfo& notice, u32 kind) { Windows().Notices.AddBroadcast(notice, kind); };
    // The slot accepts the base command, but the handler reads each one as
    // LC_OpenRandomRateFinish_Broad, so callers must pass only that command. The result is true in
    // every case.
    Facade::ShowBossInfo = [](const NetCmdBase& cmd) {
        Windows().Notices.AddOpenedBox(cmd.As<LC_OpenRandomRateFinish_Broad>());
        return true;
    };
    Facade::ShutDowNotic = [] { Windows().ShutDowNotic(); };
}

void ConnectPopUps() {
    // One generic lambda fills three slots: it is compiled for each kind of list, and
    // MergeRewardItemVec prepares that list for the window. It captures nothing, so the slots can
    // keep it after this function returns.
    const auto showRewards = [](const auto& rewards) { Windows().Rewards.ShowRewardWnd(MergeRewardItemVec(rewards)); };
    Facade::ShowRewardIds = showRewards;
    Facade::ShowCountedRewards = showRewards;
    Facade::ShowRewardItems = showRewards;
    // Level rewards go on as plain ids together with the level, without the merge used above.
    Facade::ShowLevelRewards = [](u8 level, const std::vector<u16>& rewardIds) {
        Windows().Rewards.ShowLevelRewards(level, rewardIds);
    };
    Facade::ShowmPayBuyConfirm = [](u8 id, u32 amount, u32 count, PayType type) {
        Windows().PayConfirm.ShowPayBuyConfirm(id, amount, count, type);
    };
    Facade::ShowContactService = [] { Windows().Service.Show(); };
}

const Wiring Connect([] {
    Facade::LoadWindows = [] { Windows().Load(); };
    Facade::UpdateWindows = [](f32 delta) { Windows().Update(delta); };
    Facade::CloseWindows = [] { Windows().ShutDown(); };
    ConnectHeadBar();
    ConnectNotices();
    ConnectPopUps();

    Facade::FindCustomFace = [](u32 userId, u32 faceId) {
        return HeaderManager::Instance().GetPlayerHeader(userId, faceId, HeaderOptType::HEADER_ME);
    };
    // The page is captured by value, because the callback may run after this call has returned.
    Facade::ShowPayWnd = [](PayType page) {
        WindowsManager::Instance().Open<PayLogicUI>(Forever(), [page](PayLogicUI& shop) { shop.ShowPayWndUI(page); });
    };
    Facade::UpdateMonthCardData = [] {
        if (const auto card = MonthCardLogicUI::Instance)
            card->UpdateMonthCardData();
    };
    // The friend manager may be absent, and then there is nothing to shut down.
    Facade::ShutDownFriendSysWnd = [] {
        if (const auto friends = FriendRuntime::FriendSysMgr())
            friends->ShutDown();
    };
});

}  // namespace
