// Offers the reward for binding the account, and celebrates the binding once it is done.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Grid;

class Logic_QiHang final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/AccountBindReward";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<Logic_QiHang> Instance;
    static std::span<const WidgetField<Logic_QiHang>> DeclaredWidgets();
    // What binding the account to a phone pays, on the channels that bind accounts.
    static constexpr u16 BindingReward = 7;

    // Opening the window shows the offer. This opens it with its other face, which hands the reward out and goes.
    static void Celebrate();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Fills the grid with the cells of the reward's items.
    void ShowReward(Grid& grid, u16 rewardID);
    void Receive();
    static void HandOutReward();

    bool mHidebl = true;  // Whether the face is the offer.
    Ref<Grid> m_RewardGrid;
    Ref<Node> m_RewardTemplate;
    Ref<Node> m_Offer;
    Ref<Node> m_Celebration;
    Ref<Node> m_Burst;
    Ref<Grid> m_ReceivedGrid;
};
