#include "rewards/online/online_reward_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_online_reward.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "rewards/pop_ups/item_info.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(OnlineRewardWnd);

namespace {

constexpr f32 AllDoneTipSeconds = 2;

bool IsDoubled() {
    return Me().GetVipLevel() >= FishConfig::Instance().m_SystemConfig.VIPLevelOnlineRewardDouble;
}

}  // namespace

void OnlineRewardWnd::GetOnlineSec() {
    PlayerRole::Instance().RoleOnlineReward().GetOnlineSec();
}

std::string OnlineRewardWnd::ParseTime(u32 cdTime) {
    return Format("{0:00}:{1:00}:{2:00}", cdTime / 3600, cdTime % 3600 / 60, cdTime % 60);
}

std::span<const WidgetField<OnlineRewardWnd>> OnlineRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<OnlineRewardWnd> widgets[]{
        WidgetAt<&OnlineRewardWnd::mQiPao>("Comm/QiPao"),
        WidgetAt<&OnlineRewardWnd::mGrid>("Comm/Scroll View/Grid"),
        WidgetAt<&OnlineRewardWnd::mItem>("Comm/Scroll View/Grid/Item"),
        WidgetAt<&OnlineRewardWnd::mDjsTime>("Comm/DJSTime"),
        WidgetAt<&OnlineRewardWnd::mViptext>("Comm/VipLabel"),
        WidgetAt<&OnlineRewardWnd::mCollider>("Comm/VipLabel"),
        WidgetAt<&OnlineRewardWnd::mBtnOK>("Btns/OK"),
        WidgetAt<&OnlineRewardWnd::mClose>("Btns/Close"),
        WidgetAt<&OnlineRewardWnd::mLiBao>("Comm/LiBao"),
        WidgetAt<&OnlineRewardWnd::mLBBtn>("Btns/LB"),
    };
    return widgets;
}

void OnlineRewardWnd::OnCreate() {
    mInstance = this;
    UIRegistrationEvent(UIEvent::UpdateOnlinReward, [this](u8 id) { UpdateInfo(id); });
    mTween = GetNode().Get<Tween>();
    BindWidgets(*this);
    mItem->SetActive(false);
    OnClick("Btns/Close", [this] { OnClickClose(); });
    OnClick("Btns/OK", [this] { OnClickClose(); });
    OnClick("Btns/LB", [this] { OnClickLB(); });
    OnClick("Comm/VipLabel", [this] { OpenShop(); });
    OnClick("AllBtn", [] { WindowsManager::Instance().Open<UIOnlineRewardWnd>(); });
    HideBtn(false);
}

void OnlineRewardWnd::OnShow() {
    if (mTween)
        mTween->Restart();
    GetOnlineSec();
}

void OnlineRewardWnd::UpdateInfo(u8 varID) {
    m_Countdown.Stop();
    if (varID == 0) {
        for (const Ref<Node>& cell : mAllObj)
            cell->SetActive(false);
        const std::string& allDone = StringTable::GetString("kzv_OnlineReward03");
        GameTools::SetLabelText(GetNode(), "Comm/Label", allDone);
        mDjsTime->SetText("0");
        mLBBtn->SetActive(false);
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(allDone, AllDoneTipSeconds);
        return;
    }
    mID = varID;
    ShowItemInfo();
}

void OnlineRewardWnd::ShowItemInfo() {
    GameTools::SetLabelText(GetNode(), "Comm/Label", "");
    const bool doubled = IsDoubled();
    mViptext->SetText(StringTable::GetString(doubled ? "kzv_OnlineReward02" : "kzv_OnlineReward01"));
    if (const Ref<HitArea> collider = mCollider->Get<HitArea>())
        collider->SetEnabled(!doubled);
    const DateTime now = SystemTime::Instance().GetSystemDateTime();
    u32 minutes = 0;
    if (const tagOnceOnlienReward* entry = Find(FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap, mID))
        minutes = Info(*entry, doubled);
    else {
        for (const Ref<Node>& cell : mAllObj)
            cell->SetActive(false);
        mDjsTime->SetText(Format("{0}", mID));
    }
    mGrid->Get<Grid>()->ArrangeLater();
    const u32 needed = minutes * 60;
    const u32 online = Me().GetOnlineSec();
    if (online >= needed) {
        mDjsTime->SetText(StringTable::GetString("kzv_MainBtn14"));
        return HideBtn(true);
    }
    const u32 remaining = needed - online;
    const auto secondOfDay = static_cast<u32>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    const bool today = IsReachableToday(remaining, secondOfDay);
    mLiBao->SetSprite(today ? "OnlineGift" : "TomorrowGift");
    mQiPao->SetActive(today);
    HideBtn(false);
    m_Countdown = StartRoutine(DjsTime(remaining));
}

u32 OnlineRewardWnd::Info(const tagOnceOnlienReward& varInfo, bool tmpbl) {
    for (const Ref<Node>& cell : mAllObj)
        cell->SetActive(false);
    mID = varInfo.ID;
    const auto reward = FishConfig::Instance().GetRewardOnceByID(varInfo.RewardID);
    if (!reward)
        return varInfo.OnlineMin;
    for (std::size_t i = 0; i < reward->RewardItemVec.size(); ++i) {
        const tagItemOnce& item = reward->RewardItemVec[i];
        if (i == mAllObj.size())
            mAllObj.push_back(mItem->Clone(mGrid));
        const Ref<Node>& cell = mAllObj[i];
        cell->SetParent(mGrid);
        cell->SetPosition(Vec3(0));
        cell->SetScale(1);
        cell->SetName(Format("Item{0}", i));
        cell->SetActive(true);
        const u64 amount = tmpbl ? u64{item.ItemSum} * 2 : item.ItemSum;
        cell->Get<ItemInfo>()->Init(Format("{0}", item.ItemID), Format("{0}", amount));
    }
    return varInfo.OnlineMin;
}

void OnlineRewardWnd::HideBtn(bool varbl) {
    mLBBtn->SetActive(varbl);
    mBtnOK->SetActive(!varbl);
}

Routine OnlineRewardWnd::DjsTime(u32 varTime) {
    for (;; --varTime) {
        if (varTime == 0) {
            mDjsTime->SetText(StringTable::GetString("kzv_MainBtn14"));
            HideBtn(true);
            co_return;
        }
        mDjsTime->SetText(ParseTime(varTime));
        co_await RealSeconds(1);
    }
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

void OnlineRewardWnd::OnClickClose() {
    WindowsManager::Instance().Close<OnlineRewardWnd>();
}
