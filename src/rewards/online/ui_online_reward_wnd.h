// The list of every online-time reward of the day: timed steps as rows with their own countdowns, steps of the
// time-limited kind as icon cells, and a button that claims all that are due.
#pragma once

#include <vector>

#include "config/tables/rewards.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "rewards/online/ui_online_reward_rows.h"

class Sprite;

class UIOnlineRewardWnd final : public View {
public:
    static std::span<const WidgetField<UIOnlineRewardWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIOnlineRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<UIOnlineRewardWnd> Instance;

    // Makes every row and cell again from the configuration and the player's state.
    void UpdateRewardData();

    // The claim of a row, or of a cell, which puts up the wait box. The rows, the cells and the button that claims
    // all share the window's guard, handed to them: while one claim is on its way a second press of the list's, as
    // of a double click, claims nothing; the answer makes the rows again.
    static void Claim(u8 id, bool withWaitBox);

private:
    void OnCreate() override;
    void CloseList();
    void ClearRewardList();
    void GetAllRewardClick();

    std::vector<Ref<Node>> rewardList;
    Ref<Sprite> OnkeyGetBtn;
    Ref<Node> m_ScrollView;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<Node> CloseBtn;
    Ref<Node> LimitTimeReward;
    Ref<Node> IconGrid;
    Ref<Node> IconItem;
    bool isHaveReward = false;
    SpendGuard m_Claiming{"An online reward's claim"};
};
