/*
 * Builds the rows for prizes and for standings, and holds the helpers that the match rows share
 * with them: the prize cells and the start of a match's round. A row is used in two steps: Init
 * binds it to its node, and only then can a Set method write through the bound widgets. Rewards
 * and items are looked up in the configuration by ID, and an ID that is not found is left out
 * instead of shown empty.
 */
#include "hall/matches/match_rows.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/matches/role_month.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

RoleMonth& Matches() {
    return PlayerRole::Instance().MonthManager();
}

// Null when no reward has this ID, so callers must test the result.
const tagRewardOnce* FindReward(u16 rewardId) {
    return Find(FishConfig::Instance().m_RewardConfig.RewardMap, rewardId);
}

// Places count from 1: place 1 takes Crowns[0], place 3 takes Crowns[2], and from place 4 on the
// crown is hidden.
void ShowCrown(Sprite& crown, u32 place) {
    constexpr const char* Crowns[]{"atlas_jhg", "atlas_yhg", "atlas_thg"};
    crown.GetNode().SetActive(place <= std::size(Crowns));
    // The lower bound matters because place is unsigned: 0 - 1 would wrap round to a huge index.
    if (place >= 1 && place <= std::size(Crowns))
        crown.SetSprite(Crowns[place - 1]);
}

}  // namespace

// The contest window sorts by this value and the row prints it, so the order of the rows agrees
// with the times they show. The round's end is fetched too, as the call fills both, and is
// dropped.
DateTime NextMatchStart(u8 matchId) {
    DateTime start, end;
    Matches().GetMonthNowOrNextStarTime(matchId, start, end);
    return start;
}

std::span<const WidgetField<MatchPrizeCell>> MatchPrizeCell::DeclaredWidgets() {
    static constexpr WidgetField<MatchPrizeCell> widgets[]{
        WidgetAt<&MatchPrizeCell::m_Icon>(""),
        WidgetAt<&MatchPrizeCell::m_Amount>("Label"),
    };
    return widgets;
}

// Adds cells and removes none, so a second call on the same grid would put the new cells after the
// old ones. Callers use it once for a freshly made row.
void MatchPrizeCell::ShowAll(const tagRewardOnce& reward, const Node& cellTemplate, Ref<Node> grid) {
    for (const tagItemOnce& item : reward.RewardItemVec) {
        if (const tagItemConfig* kind = FishConfig::Instance().FindItem(item.ItemID)) {
            const Ref<Node> cell = cellTemplate.Clone(grid);
            // Switched on explicitly, so the cell shows even when the template is kept hidden.
            cell->SetActive(true);
            // Needed only while the cell is being filled; the cell itself lives on in the grid.
            MatchPrizeCell parts;
            BindWidgets(parts, *cell);
            parts.m_Icon->SetSprite(kind->ItemIcon);
            parts.m_Amount->SetText(ToText(item.ItemSum));
        }
    }
    // Once, after the last cell, so that the layout counts them all.
    grid->Get<Grid>()->Arrange();
}

std::span<const WidgetField<MatchRewardItem>> MatchRewardItem::DeclaredWidgets() {
    static constexpr WidgetField<MatchRewardItem> widgets[]{
        WidgetAt<&MatchRewardItem::m_PrizeTemplate>("AwardGold"),
        WidgetAt<&MatchRewardItem::m_PrizeGrid>("Grid"),
        WidgetAt<&MatchRewardItem::m_Crown>("crow"),
        WidgetAt<&MatchRewardItem::m_Place>("Mingci"),
    };
    return widgets;
}

void MatchRewardItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchRewardItem::SetRewardInfo(u16 ranking, u16 RewardID) {
    const tagRewardOnce* reward = FindReward(RewardID);
    // The row keeps its earlier content when the reward is unknown; nothing has been written to it
    // yet.
    if (!reward)
        return LogError("不存在的奖励ID {0}", RewardID);
    ShowCrown(*m_Crown, ranking);
    m_Place->SetText(ToText(ranking));
    MatchPrizeCell::ShowAll(*reward, *m_PrizeTemplate, m_PrizeGrid);
}

std::span<const WidgetField<MatchRankView>> MatchRankView::DeclaredWidgets() {
    static constexpr WidgetField<MatchRankView> widgets[]{
        WidgetAt<&MatchRankView::m_Head>("Head/Texture"),
        WidgetAt<&MatchRankView::m_Score>("Score"),
        WidgetAt<&MatchRankView::m_Crown>("crow"),
        WidgetAt<&MatchRankView::m_Place>("Label"),
        WidgetAt<&MatchRankView::m_Name>("Name"),
        SendsAt<&MatchRankView::ShowPlayer, &MatchRankView::m_Cards>("Head", PlayerCards::Wait),
    };
    return widgets;
}

void MatchRankView::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchRankView::SetMatchRankingInfo(const tagMonthRank& rank) {
    // Kept for ShowPlayer, which runs later, when the head is pressed and the rank record is no
    // longer at hand.
    m_UserID = rank.UserID;
    ShowCrown(*m_Crown, rank.Index);
    // Face IDs below BuiltInHeads name pictures that come with the game. Any other ID goes to the
    // header manager, and SetHeader covers the case that it returns no texture.
    if (rank.FaceID < GlobalHallUIMgr::BuiltInHeads) {
        m_Head->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(rank.FaceID, rank.UserID));
    } else {
        SetHeader(HeaderManager::Instance().GetPlayerHeader(rank.UserID, rank.FaceID, HeaderOptType::HEADER_MATCH));
    }
    m_Place->SetText(ToText(rank.Index));
    m_Name->SetText(rank.NickName);
    // The markup closes after the score, so it covers the caption and the score but not the VIP
    // score that follows.
    m_Score->SetRichText(Format("[000000FF]{0}{1}[-]        {2}", KeyText("MatchButtonText12"), rank.Socres,
                                KeyText("MatchButtonText13", rank.VipSocres)));
}

void MatchRankView::ShowPlayer() {
    PlayerCards::Open(m_UserID);
}

void MatchRankView::SetHeader(const TexturePtr& texture) {
    m_Head->SetPicture(texture ? Picture(texture) : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}
