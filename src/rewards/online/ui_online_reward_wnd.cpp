/*
 * Builds the reward list from the configuration and the player's state, and sends the claims.
 * OnCreate binds the widgets, hides the two templates, listens for the state event and only then
 * asks for the state; each event makes UpdateRewardData destroy the old entries and clone new
 * ones. A claim itself does not touch the entries, which follow the next event. One guard,
 * m_Claiming, is passed to the entries and also used by the button that claims all.
 */
#include "rewards/online/ui_online_reward_wnd.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/bonuses/role_online_reward.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIOnlineRewardWnd);

std::span<const WidgetField<UIOnlineRewardWnd>> UIOnlineRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIOnlineRewardWnd> widgets[]{
        WidgetAt<&UIOnlineRewardWnd::OnkeyGetBtn>("OnkeyGetBtn"),
        WidgetAt<&UIOnlineRewardWnd::m_ScrollView>("Scroll View"),
        WidgetAt<&UIOnlineRewardWnd::m_Grid>("Scroll View/Grid"),
        WidgetAt<&UIOnlineRewardWnd::m_Item>("Scroll View/Grid/Item"),
        WidgetAt<&UIOnlineRewardWnd::CloseBtn>("CloseBtn"),
        WidgetAt<&UIOnlineRewardWnd::LimitTimeReward>("LimitTimeReward"),
        WidgetAt<&UIOnlineRewardWnd::IconGrid>("LimitTimeReward/IconGrid"),
        WidgetAt<&UIOnlineRewardWnd::IconItem>("LimitTimeReward/Icon"),
        ClickAt<&UIOnlineRewardWnd::CloseList>("CloseBtn"),
        SendsAt<&UIOnlineRewardWnd::GetAllRewardClick, &UIOnlineRewardWnd::m_Claiming>(
            "OnkeyGetBtn", UntilAnswer<LC_Cmd_GetAllOnlineReward>().WithWait()),
    };
    return widgets;
}

void UIOnlineRewardWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // Both templates stay hidden; UpdateRewardData activates each clone instead.
    m_Item->SetActive(false);
    IconItem->SetActive(false);
    rewardList.clear();
    // The answer to the question below, and every later change of the state, show the list anew.
    UIRegistrationEvent(UIEvent::UpdateOnlinReward, [this](u8) { UpdateRewardData(); });
    PlayerRole::Instance().RoleOnlineReward().GetOnlineSec();
}

// A claim's wait box goes with the list.
void UIOnlineRewardWnd::CloseList() {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    WindowsManager::Instance().Close<UIOnlineRewardWnd>();
}

void UIOnlineRewardWnd::ClearRewardList() {
    // The list holds the rows of one grid and the cells of the other, so this empties both; the
    // templates are not in it and survive.
    for (const Ref<Node>& node : rewardList) {
        if (node)
            node->Destroy();
    }
    rewardList.clear();
}

void UIOnlineRewardWnd::UpdateRewardData() {
    if (!m_Grid)
        return;
    ClearRewardList();
    // The loop only ever raises this flag and the next, so each rebuild has to start them at
    // false.
    isHaveReward = false;
    bool anyLimited = false;
    for (const auto& [id, entry] : FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap) {
        if (IsOnlineRewardDue(id))
            isHaveReward = true;
        const auto reward = FishConfig::Instance().GetRewardOnceByID(entry.RewardID);
        // The minutes decide the kind: a step with OnlineMin 30 becomes a timed row in m_Grid, one
        // with 0 an icon cell in IconGrid.
        if (entry.OnlineMin > 0) {
            const Ref<Node> row = m_Item->Clone(m_Grid);
            row->SetName(Format("{0}", id));
            row->SetActive(true);
            if (reward && FirstRewardItem(*reward))
                row->Get<UIOnlineTimeElement>()->Init(*reward, entry.OnlineMin, id, m_Claiming);
            row->SetScale(1);
            rewardList.push_back(row);
        } else {
            // The configuration gives such a step no hours: it is shown as open all day.
            const Ref<Node> cell = IconItem->Clone(IconGrid);
            cell->SetName(Format("{0}", id));
            cell->SetActive(true);
            if (reward && FirstRewardItem(*reward))
                cell->Get<UIOnlineTimeLimitElement>()->Init(*reward, id, 0, 24, m_Claiming);
            cell->SetScale(1);
            rewardList.push_back(cell);
            anyLimited = true;
        }
    }
    LimitTimeReward->SetActive(anyLimited);
    // Colour and hit area go together: with nothing due the button is tinted differently and its
    // hit area, if it has one, is off.
    OnkeyGetBtn->SetColor(isHaveReward ? Color{1, 1, 1, 1} : Color{0, 0, 1, 1});
    if (const Ref<HitArea> collider = OnkeyGetBtn->GetNode().Get<HitArea>())
        collider->SetEnabled(isHaveReward);
    m_Grid->Get<Grid>()->ArrangeLater();
    IconGrid->Get<Grid>()->ArrangeLater();
}

void UIOnlineRewardWnd::GetAllRewardClick() {
    // Names no step, so which ones this covers is left to the server; single claims go through
    // Claim with an id.
    SendRequest(CL_Cmd_GetAllOnlineReward(), OnlineClaimWait);
}

void UIOnlineRewardWnd::Claim(u8 id, bool withWaitBox) {
    const CL_Cmd_GetOnlineReward request = MakeCommand<CL_Cmd_GetOnlineReward>(id);
    if (withWaitBox)
        SendRequest(request, OnlineClaimWait);
    else
        SendRequest(request);
}
