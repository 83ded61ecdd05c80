#include "hall/matches/hall_login_ui_contest.h"

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(HallLoginUI_Contest);

namespace {

const tagMonthMap& Configured() {
    return FishConfig::Instance().m_MatchInfo;
}

}  // namespace

std::span<const WidgetField<HallLoginUI_Contest::ContestT>> HallLoginUI_Contest::ContestT::DeclaredWidgets() {
    static constexpr WidgetField<ContestT> widgets[]{WidgetAt<&ContestT::m_grid>("Grid")};
    return widgets;
}

void HallLoginUI_Contest::ContestT::Clear() const {
    m_grid->GetNode().DestroyChildren();
    m_Scroll->Get<ScrollView>()->ResetPosition();
}

Ref<Node> HallLoginUI_Contest::ContestT::AddRow(std::optional<f32> wait) const {
    const Ref<Node> row = m_BaseChild->Clone(&m_grid->GetNode());
    row->SetActive(true);
    m_grid->ArrangeLater();
    if (wait) {
        const Ref<ScaleTween> popIn = row->Get<ScaleTween>();
        popIn->Delay = *wait * popIn->Duration;
        popIn->Restart();
    }
    return row;
}

std::span<const WidgetField<HallLoginUI_Contest>> HallLoginUI_Contest::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Contest> widgets[]{
        WidgetAt<&HallLoginUI_Contest::m_MatchList>("matchView"),
        WidgetAt<&HallLoginUI_Contest::m_MatchRow>("matchView/matchitem"),
        WidgetAt<&HallLoginUI_Contest::m_PrizeList>("matchAward/AwardScrollView"),
        WidgetAt<&HallLoginUI_Contest::m_PrizeRow>("matchAward/AwardScrollView/BaseSprite"),
        WidgetAt<&HallLoginUI_Contest::m_StandingsList>("matchRanking/MatchRanking/Scroll View"),
        WidgetAt<&HallLoginUI_Contest::m_StandingsRow>("matchRanking/MatchRanking/Scroll View/MatchRanking"),
        WidgetAt<&HallLoginUI_Contest::m_Detail>("matchAward"),
        WidgetAt<&HallLoginUI_Contest::m_DetailTitle>("matchAward/bg/Title2"),
        WidgetAt<&HallLoginUI_Contest::m_Rules>("matchGZ"),
        WidgetAt<&HallLoginUI_Contest::m_RulesText>("matchGZ/Label"),
        WidgetAt<&HallLoginUI_Contest::m_Standings>("matchRanking"),
        WidgetAt<&HallLoginUI_Contest::m_NoStandings>("matchRanking/NoneMail"),
        ClickAt<&HallLoginUI_Btns::CloseLikeBackOf<HallLoginUI_Contest>>("Close"),
        ClickAt<&HallLoginUI_Contest::CloseDetail>("matchAward/Button/CloseBtn"),
        ClickAt<&HallLoginUI_Contest::GZ>("matchAward/Button/gz"),
        ClickAt<&HallLoginUI_Contest::PH>("matchAward/Button/ph"),
        ClickAt<&HallLoginUI_Contest::CloseRules>("matchGZ/Close"),
        ClickAt<&HallLoginUI_Contest::CloseStandings>("matchRanking/Close"),
    };
    return widgets;
}

void HallLoginUI_Contest::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    const auto bindList = [](Ref<Node> list, Ref<Node> row) {
        ContestT contest{list, row};
        BindWidgets(contest, *list);
        return contest;
    };
    m_MatchScrollView = bindList(m_MatchList, m_MatchRow);
    m_MatchAwardScrollView = bindList(m_PrizeList, m_PrizeRow);
    m_MatchRankScrollView = bindList(m_StandingsList, m_StandingsRow);
}

void HallLoginUI_Contest::OnShow() {
    IsFirstTween = true;
    UpdateMatchData();
}

void HallLoginUI_Contest::UpdateMatchData() {
    RoleMonth& matches = PlayerRole::Instance().MonthManager();
    const RoleMonth::SignUps* signUps = matches.GetSignUpList();
    if (!signUps)
        return;
    std::vector<const tagMonthConfig*> listed;
    for (const auto& [id, match] : Configured().m_MonthMap) {
        if (matches.MonthIsInSignUp(id) || signUps->contains(id))
            listed.push_back(&match);
    }
    std::ranges::stable_sort(listed, {}, [](const tagMonthConfig* match) { return NextMatchStart(match->MonthID); });

    m_MatchScrollView.Clear();
    m_MatchViewList.clear();
    const bool popIn = std::exchange(IsFirstTween, false);
    for (const tagMonthConfig* match : listed) {
        const f32 wait = static_cast<f32>(m_MatchViewList.size()) / 2;
        MatchViewItem& row = m_MatchViewList.emplace_back();
        row.Init(m_MatchScrollView.AddRow(popIn ? std::optional(wait) : std::nullopt));
        row.SetMatchInfo(*match);
    }
}

void HallLoginUI_Contest::UpdateMatchPeopleNum() {
    for (MatchViewItem& row : m_MatchViewList)
        row.UpdateMatchPeopleNum();
}

void HallLoginUI_Contest::ShowMatchDetail(bool bShow, u8 MatchID) {
    m_Detail->SetActive(bShow);
    m_MatchAwardScrollView.Clear();
    if (!bShow)
        return m_MatchRankList.clear();
    m_CurMatchDetailID = MatchID;
    if (const tagMonthStr* texts = Find(Configured().m_MonthStr, MatchID))
        m_DetailTitle->SetText(texts->MonthName);
    const tagMonthConfig* match = Find(Configured().m_MonthMap, MatchID);
    if (!match)
        return;
    f32 shown = 0;
    for (const auto& [place, prize] : match->m_MonthReward) {
        MatchRewardItem row;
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
    m_RulesText->SetText(texts ? ReplaceAll(texts->MonthDec, "/n", "\n") : std::string());
}

void HallLoginUI_Contest::CloseRules() {
    m_Rules->SetActive(false);
}

void HallLoginUI_Contest::PH() {
    m_Standings->SetActive(true);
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
    if (MatchRankView* row = Find(m_MatchRankList, UserID))
        row->SetHeader(tex);
}
