// The month card: the items that it gives each day, and one button that buys the card, claims today's pay, or is
// greyed once today's pay has been claimed.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Button;
class Label;
struct tagItemOnce;

class MonthCardLogicUI final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/Vip/MonthCardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<MonthCardLogicUI> Instance;
    static std::span<const WidgetField<MonthCardLogicUI>> DeclaredWidgets();

    void UpdateMonthCardData();
    void UpdateInfo();
    bool OnGetReward();
    void OnCloseWnd();
    void ClearGrid();
    void PlayTween();

private:
    void OnCreate() override;
    void OnShow() override;
    void AddRewardCell(const tagItemOnce& item);

    Ref<Node> m_Tranform, m_RewardGrid, m_RewardIcon, m_BuyEffect;
    Ref<Button> m_BuyButton;
    Ref<Label> m_BuyLabel;
    // The window goes with the answer, and the wait box shows only after a double click's second press.
    SpendGuard m_Claiming{"A month card's day's pay"};
};

// "X" and the count, counted in whole ten-thousands from 10000 on.
std::string MonthCardCountText(u32 count);
