// The big match's ranking panel, opened from the entry window: how the day's and the week's points are ranked, and
// the prizes of each ranking by place.
#pragma once

#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Grid;
struct BigMonthRewards;

class BigMatchRank final : public View {
public:
    static constexpr std::string_view WindowPath = "BigMatch/BigMatchRank";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<BigMatchRank> Instance;
    static std::span<const WidgetField<BigMatchRank>> DeclaredWidgets();

private:
    // Its layout replays the entrance at every showing.
    void OnCreate() override;
    void ListPrizes(Grid& list, const std::vector<BigMonthRewards>& prizes) const;

    Ref<Grid> m_DayPrizes;
    Ref<Grid> m_WeekPrizes;
    Ref<Node> m_PrizeRow;
};
