#include "logon/account/binding_reward.h"

#include "base/containers.h"
#include "config/channel/channel.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "engine/scene/bindings.h"
#include "global_ui/global_windows.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "logon/account/name_windows.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(Logic_QiHang);

namespace {

constexpr f32 CelebrationSeconds = 0.6f;

// The other channels have no accounts to bind, and offer the reward of an activity instead.
bool OffersBinding() {
    using enum BuildChannel::Family;
    return BuildChannel::Is(Official_Channels) || BuildChannel::Is(IOS_AppStore_Channels);
}

u16 OfferedReward() {
    if (OffersBinding())
        return Logic_QiHang::BindingReward;
    const auto activity = PlayerRole::Instance().ActionManager().GetAction(RoleActionManager::BindingID);
    if (!activity || activity->GetConfig().EventMap.empty())
        return 0;
    return activity->GetConfig().EventMap.rbegin()->second.RewardID;
}

// Plain figures, as every other reward cell shows them.
std::string CountText(u32 count) {
    return Format("X{0}", count);
}

}  // namespace

void Logic_QiHang::Celebrate() {
    static const Lifetime forever;
    WindowsManager::Instance().Open<Logic_QiHang>(&forever, [](Logic_QiHang& window) { window.mHidebl = false; });
}

std::span<const WidgetField<Logic_QiHang>> Logic_QiHang::DeclaredWidgets() {
    static constexpr WidgetField<Logic_QiHang> widgets[]{
        WidgetAt<&Logic_QiHang::m_RewardGrid>("Bind/Scroll View/Item"),
        WidgetAt<&Logic_QiHang::m_RewardTemplate>("Bind/Scroll View/Clone"),
        WidgetAt<&Logic_QiHang::m_Offer>("Bind"),
        WidgetAt<&Logic_QiHang::m_Celebration>("Ohter"),
        WidgetAt<&Logic_QiHang::m_Burst>("Ohter/boomef"),
        WidgetAt<&Logic_QiHang::m_ReceivedGrid>("Ohter/Received"),
        ClickAt<&Logic_QiHang::Receive>("Bind/Receive"),
        ClickAt<&CloseWindowOf<Logic_QiHang>>("Bind/By"),
    };
    return widgets;
}

void Logic_QiHang::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void Logic_QiHang::OnFirstFrame() {
    m_Offer->SetActive(mHidebl);
    m_Celebration->SetActive(!mHidebl);
    m_Burst->SetActive(!mHidebl);
    if (mHidebl) {
        ShowReward(*m_RewardGrid, OfferedReward());
    } else {
        // The celebration shows what the binding pays; the reward pop-up then hands it out.
        ShowReward(*m_ReceivedGrid, BindingReward);
        After(CelebrationSeconds, HandOutReward);
    }
}

void Logic_QiHang::ShowReward(Grid& grid, u16 rewardID) {
    const FishConfig& config = FishConfig::Instance();
    const tagRewardOnce reward = config.GetRewardOnceByID(rewardID).value_or(tagRewardOnce());
    for (int index = 0; const tagItemOnce& amount : reward.RewardItemVec) {
        const tagItemConfig* item = config.FindItem(amount.ItemID);
        if (!item)
            continue;
        const Ref<Node> row = m_RewardTemplate->Clone(&grid.GetNode());
        row->SetName(std::to_string(index++));
        UIRewardObjElement& cell = *row->Get<UIRewardObjElement>();
        cell.SetSprite(item->ItemIcon);
        cell.SetNumText(CountText(amount.ItemSum));
        cell.SetItemID(amount.ItemID);
        cell.SetName(item->ItemName);
        row->SetActive(true);
    }
    grid.ArrangeLater();
}

void Logic_QiHang::Receive() {
    if (OffersBinding()) {
        WindowsManager::Instance().Open<Logic_UpPrompt>();
    } else {
        RoleActionManager& activities = PlayerRole::Instance().ActionManager();
        if (activities.GetAction(RoleActionManager::BindingID))
            activities.GetActionReward(RoleActionManager::BindingID, 1);
        GlobalWindows::Instance().Head.HideSprite();
    }
    CloseWindow<Logic_QiHang>();
}

void Logic_QiHang::HandOutReward() {
    GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{BindingReward});
    GlobalWindows::Instance().Head.HideSprite();
    CloseWindow<Logic_QiHang>();
}
