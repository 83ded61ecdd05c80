// A match's details over the list: its prizes by place, its rules, and its last standings.
#include "base/containers.h"
#include "base/text.h"
#include "config/tables/matches.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "ui/widgets/label.h"

void HallLoginUI_Contest::ShowMatchDetail(bool bShow, u8 MatchID) {
    m_Detail->SetActive(bShow);
    // Cleared on closing as well as on opening, so that the prizes of one match never stand under
    // the title of another.
    m_MatchAwardScrollView.Clear();
    // Emptying the list also makes SetHeader pass over a portrait that arrives after the closing.
    if (!bShow)
        return m_MatchRankList.clear();
    // Remembered for the rules and the standings, whose buttons pass no match.
    m_CurMatchDetailID = MatchID;
    if (const tagMonthStr* texts = Find(Configured().m_MonthStr, MatchID))
        m_DetailTitle->SetText(texts->MonthName);
    const tagMonthConfig* match = Find(Configured().m_MonthMap, MatchID);
    if (!match)
        return;
    f32 shown = 0;
    for (const auto& [place, prize] : match->m_MonthReward) {
        MatchRewardItem row;
        // The wait counts in durations of the row's tween: row 0 starts at once, row 1 after a
        // third and row 3 after a whole one, so the rows pop in one after another.
        row.Init(m_MatchAwardScrollView.AddRow(shown++ / 3));
        row.SetRewardInfo(prize.Index, prize.RewardID);
    }
}

void HallLoginUI_Contest::CloseDetail() {
    ShowMatchDetail(false, 0);
}

void HallLoginUI_Contest::GZ() {
    m_Rules->SetActive(true);
    const tagMonthStr* texts = Find(Configured().m_MonthStr, m_CurMatchDetailID);
    // The configured text writes a line break as a slash and an n. A match without texts empties
    // the label, so that the rules of the last one do not remain.
    m_RulesText->SetText(texts ? ReplaceAll(texts->MonthDec, "/n", "\n") : std::string());
}

void HallLoginUI_Contest::CloseRules() {
    m_Rules->SetActive(false);
}

void HallLoginUI_Contest::PH() {
    m_Standings->SetActive(true);
    // The old rows go before the request, so the panel stays empty until UpdateMatchRankDate fills
    // it.
    m_MatchRankList.clear();
    m_MatchRankScrollView.Clear();
    PlayerRole::Instance().MonthManager().GetMonthRankInfo(m_CurMatchDetailID);
}

void HallLoginUI_Contest::CloseStandings() {
    m_Standings->SetActive(false);
}

void HallLoginUI_Contest::UpdateMatchRankDate() {
    m_MatchRankList.clear();
    m_MatchRankScrollView.Clear();
    // Without standings for this match no row is added, and the note below is shown in their
    // place.
    if (const auto* standings = PlayerRole::Instance().MonthManager().GetMonthRank(m_CurMatchDetailID)) {
        f32 shown = 0;
        for (const auto& [place, rank] : standings->m_RankInfo) {
            // A player who is listed twice keeps the first row as the one that answers.
            MatchRankView repeated;
            const auto [entry, isNew] = m_MatchRankList.try_emplace(rank.UserID);
            MatchRankView& row = isNew ? entry->second : repeated;
            row.Init(m_MatchRankScrollView.AddRow(shown++ / 3));
            row.SetMatchRankingInfo(rank);
        }
    }
    m_NoStandings->SetActive(m_MatchRankList.empty());
}

void HallLoginUI_Contest::SetHeader(u32 UserID, const TexturePtr& tex) {
    // Portraits are matched by user, not by row; one for a user who is not listed is ignored.
    if (MatchRankView* row = Find(m_MatchRankList, UserID))
        row->SetHeader(tex);
}
