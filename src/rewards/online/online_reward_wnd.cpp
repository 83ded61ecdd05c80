/*
 * Runs the pop-up for the next online-time reward as a loop of question and answer. Showing the
 * window asks the manager for the seconds online, and the UpdateOnlinReward event brings a step id
 * that UpdateInfo draws. An id of 0 means that no step is left; another id is kept in mID, which
 * the claim button later sends. A press on that button only sends the request: the drawing moves
 * on when the next event arrives.
 */
#include "rewards/online/online_reward_wnd.h"

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/bonuses/role_online_reward.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(OnlineRewardWnd);

namespace {

constexpr f32 AllDoneTipSeconds = 2;

}  // namespace

void OnlineRewardWnd::GetOnlineSec() {
    PlayerRole::Instance().RoleOnlineReward().GetOnlineSec();
}

std::span<const WidgetField<OnlineRewardWnd>> OnlineRewardWnd::DeclaredWidgets() {
    // The returned span only points at this table, so the table has to be static to outlive the
    // call.
    static constexpr WidgetField<OnlineRewardWnd> widgets[]{
        WidgetAt<&OnlineRewardWnd::mQiPao>("Comm/QiPao"),
        WidgetAt<&OnlineRewardWnd::m_BubbleWords>("Comm/QiPao/Words"),
        WidgetAt<&OnlineRewardWnd::mGrid>("Comm/Scroll View/Grid"),
        WidgetAt<&OnlineRewardWnd::mItem>("Comm/Scroll View/Grid/Item"),
        WidgetAt<&OnlineRewardWnd::mDjsTime>("Comm/DJSTime"),
        WidgetAt<&OnlineRewardWnd::mViptext>("Comm/VipLabel"),
        WidgetAt<&OnlineRewardWnd::mCollider>("Comm/VipLabel"),
        WidgetAt<&OnlineRewardWnd::mBtnOK>("Btns/OK"),
        WidgetAt<&OnlineRewardWnd::mClose>("Btns/Close"),
        WidgetAt<&OnlineRewardWnd::mLiBao>("Comm/LiBao"),
        WidgetAt<&OnlineRewardWnd::mLBBtn>("Btns/LB"),
        WidgetAt<&OnlineRewardWnd::m_AllDoneLabel>("Comm/Label"),
        ClickAt<&OnlineRewardWnd::OnClickClose>("Btns/Close"),
        ClickAt<&OnlineRewardWnd::OnClickClose>("Btns/OK"),
        SendsAt<&OnlineRewardWnd::OnClickLB, &OnlineRewardWnd::m_Claiming>("Btns/LB",
                                                                           UntilAnswer<LC_Cmd_GetOnlineReward>()),
        ClickAt<&OnlineRewardWnd::OpenShop>("Comm/VipLabel"),
        ClickAt<&OnlineRewardWnd::OpenRewardList>("AllBtn"),
    };
    return widgets;
}

void OnlineRewardWnd::OnCreate() {
    mInstance = this;
    UIRegistrationEvent(UIEvent::UpdateOnlinReward, [this](u8 id) { UpdateInfo(id); });
    mTween = GetNode().Get<Tween>();
    // The widget fields are empty until BindWidgets has run, so hiding the item and setting the
    // buttons must follow it.
    BindWidgets(*this);
    mItem->SetActive(false);
    HideBtn(false);
}

void OnlineRewardWnd::OnShow() {
    if (mTween)
        mTween->Restart();
    GetOnlineSec();
}

void OnlineRewardWnd::UpdateInfo(u8 varID) {
    // Stopped before either branch, or the old step's countdown would go on writing over the "0"
    // below or the new step's time.
    m_Countdown.Stop();
    if (varID == 0) {
        for (const Ref<Node>& cell : mAllObj)
            cell->SetActive(false);
        const std::string& allDone = StringTable::GetString("kzv_OnlineReward03");
        m_AllDoneLabel->SetText(allDone);
        mDjsTime->SetText("0");
        mQiPao->SetActive(false);  // Nothing is on its way.
        mLBBtn->SetActive(false);
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(allDone, AllDoneTipSeconds);
        return;
    }
    mID = varID;
    ShowItemInfo();
}

// Despite the name, true shows the claim button and hides OK, and false does the reverse, so
// exactly one of the two is up after a call.
void OnlineRewardWnd::HideBtn(bool varbl) {
    mLBBtn->SetActive(varbl);
    mBtnOK->SetActive(!varbl);
}

void OnlineRewardWnd::OnClickLB() {
    SendRequest(MakeCommand<CL_Cmd_GetOnlineReward>(mID));
}

// The hall bar's shop is not there at a table, so this goes to the shop itself. The shop is a page below the dialogs,
// so this window makes way for it.
void OnlineRewardWnd::OpenShop() {
    OnClickClose();
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}

void OnlineRewardWnd::OpenRewardList() {
    WindowsManager::Instance().Open<UIOnlineRewardWnd>();
}

void OnlineRewardWnd::OnClickClose() {
    WindowsManager::Instance().Close<OnlineRewardWnd>();
}
