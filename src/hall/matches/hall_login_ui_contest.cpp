/*
 * Fills the contest window's list of matches and keeps its rows current. Creation binds the
 * window's own widgets, then wraps three list nodes with their row templates. Each showing
 * rebuilds the match rows from the configured matches and the player's sign-ups, ordered by start.
 * A rebuild discards the old rows together with their nodes, while a change in the number of
 * players rewrites one label in the rows that exist.
 */
#include "hall/matches/hall_login_ui_contest.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(HallLoginUI_Contest);

const tagMonthMap& HallLoginUI_Contest::Configured() {
    return FishConfig::Instance().m_MatchInfo;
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
    // The window's own BindWidgets has to run first, because it fills the list and row references
    // passed in here. The paths inside ContestT are then looked up from the list's node and not
    // from the window's.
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
    // Set before the update, which uses it up. If the sign-ups are not there yet, the update
    // returns before touching the flag, so the later call that does build the rows still lets them
    // pop in.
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
        // A match that the player has signed up for stays listed after its sign-up period ends,
        // since its row is then the way in.
        if (matches.MonthIsInSignUp(id) || signUps->contains(id))
            listed.push_back(&match);
    }
    // Matches with the same start keep the order of the configuration's map, so rows do not swap
    // places between rebuilds.
    std::ranges::stable_sort(listed, {}, [](const tagMonthConfig* match) { return NextMatchStart(match->MonthID); });

    // The nodes and the row objects go together, as a row's references point into its node.
    m_MatchScrollView.Clear();
    m_MatchViewList.clear();
    const bool popIn = std::exchange(IsFirstTween, false);
    for (const tagMonthConfig* match : listed) {
        // Read before the row is added, so the rows wait 0, 0.5, 1, 1.5 tween durations and pop up
        // one after another.
        const f32 wait = static_cast<f32>(m_MatchViewList.size()) / 2;
        // The row binds its handlers to itself in Init, so it must stay where it is; a std::list
        // does not move its elements as it grows.
        MatchViewItem& row = m_MatchViewList.emplace_back();
        row.Init(m_MatchScrollView.AddRow(popIn ? std::optional(wait) : std::nullopt), m_SignUp);
        row.SetMatchInfo(*match);
    }
}

void HallLoginUI_Contest::UpdateMatchPeopleNum() {
    for (MatchViewItem& row : m_MatchViewList)
        row.UpdateMatchPeopleNum();
}
