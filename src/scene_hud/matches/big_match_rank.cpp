/*
 * Builds the ranking panel's two prize lists once, when the window is created. Both lists go
 * through ListPrizes, which copies one template row for each prize and has BigMatchPrizeCell fill
 * the copy. The widgets must be bound before that, since the grids and the template are among
 * them.
 */
#include "scene_hud/matches/big_match_rank.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "scene_hud/matches/big_match_prize_cell.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(BigMatchRank);

std::span<const WidgetField<BigMatchRank>> BigMatchRank::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchRank> widgets[]{
        WidgetAt<&BigMatchRank::m_DayPrizes>("Day/Prizes/Grid"),
        WidgetAt<&BigMatchRank::m_WeekPrizes>("Week/Prizes/Grid"),
        WidgetAt<&BigMatchRank::m_PrizeRow>("PrizeRow"),
        ClickAt<&CloseWindowOf<BigMatchRank>>("close"),
    };
    return widgets;
}

void BigMatchRank::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    const tagBigMonthConfig& rules = FishConfig::Instance().m_BigMonthConfig;
    ListPrizes(*m_DayPrizes, rules.DayRewards);
    ListPrizes(*m_WeekPrizes, rules.WeekRewards);
}

// In the order of the configuration; a prize whose reward gives nothing has no row.
void BigMatchRank::ListPrizes(Grid& list, const std::vector<BigMonthRewards>& prizes) const {
    for (const BigMonthRewards& prize : prizes) {
        const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(prize.RewardID);
        // The same test as in BigMatchPrizeCell::Fill, made before cloning: Fill would return
        // without writing, and the row would show the template's own content.
        if (!reward || reward->RewardItemVec.empty())
            continue;
        const Ref<Node> row = m_PrizeRow->Clone(&list.GetNode());
        row->SetName(Format("{0}", prize.BeginRank));
        row->SetActive(true);
        // Not marked as the champion's even for first place, so every row here gets its places
        // written.
        BigMatchPrizeCell::Fill(*row, prize, false);
    }
    list.ArrangeLater();
}
