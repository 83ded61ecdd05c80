/*
 * Writes one prize into a cell of a prize list. Fill looks up the reward, binds a temporary set of
 * parts to the given node and writes through them, so no cell object outlives the call. The texts
 * and the picture stay on the node itself.
 */
#include "scene_hud/matches/big_match_prize_cell.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "player/managers/requests.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

std::string PlacesText(const BigMonthRewards& prize) {
    // Equal ranks, or an end below the beginning, name a single place: 1 to 1 gives place 1, while
    // 4 to 10 gives the range.
    if (prize.EndRank <= prize.BeginRank)
        return KeyText("bigmatch_place", prize.BeginRank);
    return KeyText("bigmatch_places", prize.BeginRank, prize.EndRank);
}

}  // namespace

std::span<const WidgetField<BigMatchPrizeCell>> BigMatchPrizeCell::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchPrizeCell> widgets[]{
        WidgetAt<&BigMatchPrizeCell::m_Icon>("icon"),
        WidgetAt<&BigMatchPrizeCell::m_Count>("icon/num"),
        WidgetAt<&BigMatchPrizeCell::m_Places>("places"),
    };
    return widgets;
}

void BigMatchPrizeCell::Fill(const Node& cell, const BigMonthRewards& prize, bool champion) {
    const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(prize.RewardID);
    // Checked before binding, which also makes front() below valid.
    if (!reward || reward->RewardItemVec.empty())
        return;
    BigMatchPrizeCell parts;
    BindWidgets(parts, cell);
    const tagItemOnce& item = reward->RewardItemVec.front();
    parts.m_Icon->SetSprite(ToText(item.ItemID));
    parts.m_Icon->UseNaturalSize();
    parts.m_Count->SetText(Format("X{0}", item.ItemSum));
    if (!champion)
        parts.m_Places->SetText(PlacesText(prize));
}
