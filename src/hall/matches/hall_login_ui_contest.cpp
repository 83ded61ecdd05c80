#include "hall/matches/hall_login_ui_contest.h"

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(HallLoginUI_Contest);

using namespace GameTools;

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

void HallLoginUI_Contest::OnCreate() {
    Instance = this;
    const auto findList = [this](std::string_view path, std::string_view row) {
        const Ref<Node> list = GetNode().Find(path);
        ContestT contest{list, list->Find(row)};
        BindWidgets(contest, *list);
        return contest;
    };
    m_MatchScrollView = findList("matchView", "matchitem");
    m_MatchAwardScrollView = findList("matchAward/AwardScrollView", "BaseSprite");
    m_MatchRankScrollView = findList("matchRanking/MatchRanking/Scroll View", "MatchRanking");
    OnClick("Close", [] { HallLoginUI_Btns::CloseLikeBack(WindowPath); });
    OnClick("matchAward/Button/CloseBtn", [this] { ShowMatchDetail(false, 0); });
    OnClick("matchAward/Button/gz", [this] { GZ(); });
    OnClick("matchAward/Button/ph", [this] { PH(); });
    OnClick("matchGZ/Close", [this] { SetActive(GetNode(), "matchGZ", false); });
    OnClick("matchRanking/Close", [this] { SetActive(GetNode(), "matchRanking", false); });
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
    SetActive(GetNode(), "matchAward", bShow);
    m_MatchAwardScrollView.Clear();
    if (!bShow)
        return m_MatchRankList.clear();
    m_CurMatchDetailID = MatchID;
    if (const tagMonthStr* texts = Find(Configured().m_MonthStr, MatchID))
        SetLabelText(GetNode(), "matchAward/bg/Title2", texts->MonthName);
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

void HallLoginUI_Contest::GZ() {
    SetActive(GetNode(), "matchGZ", true);
    const tagMonthStr* texts = Find(Configured().m_MonthStr, m_CurMatchDetailID);
    SetLabelText(GetNode(), "matchGZ/Label", texts ? ReplaceAll(texts->MonthDec, "/n", "\n") : std::string());
}

void HallLoginUI_Contest::PH() {
    SetActive(GetNode(), "matchRanking", true);
    m_MatchRankList.clear();
    m_MatchRankScrollView.Clear();
    PlayerRole::Instance().MonthManager().GetMonthRankInfo(m_CurMatchDetailID);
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
    SetActive(GetNode(), "matchRanking/NoneMail", m_MatchRankList.empty());
}

void HallLoginUI_Contest::SetHeader(u32 UserID, const TexturePtr& tex) {
    if (MatchRankView* row = Find(m_MatchRankList, UserID))
        row->SetHeader(tex);
}
