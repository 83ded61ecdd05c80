// The timed matches that the player can sign up for or enter, with each one's prizes, rules and last standings.
#pragma once

#include <list>
#include <map>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "hall/matches/match_rows.h"

class Grid;
class Label;
struct tagMonthMap;

class HallLoginUI_Contest final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/ContestWind";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static constexpr u16 FirstLevel = 3;
    static inline Ref<HallLoginUI_Contest> Instance;
    static std::span<const WidgetField<HallLoginUI_Contest>> DeclaredWidgets();

    // Does nothing until the sign-ups have arrived; their event calls it again.
    void UpdateMatchData();
    void UpdateMatchSingleData(u8 /*matchID*/) { UpdateMatchData(); }
    void UpdateMatchPeopleNum();
    void UpdateMatchRankDate();
    void ShowMatchDetail(bool bShow, u8 MatchID);
    void SetHeader(u32 UserID, const TexturePtr& tex);

private:
    // One of the three lists.
    struct ContestT {
        static std::span<const WidgetField<ContestT>> DeclaredWidgets();
        void Clear() const;
        // Shown at once, or popping up after that many of its tween's durations.
        Ref<Node> AddRow(std::optional<f32> wait) const;

        Ref<Node> m_Scroll;
        Ref<Node> m_BaseChild;
        Ref<Grid> m_grid;
    };

    static const tagMonthMap& Configured();

    void OnCreate() override;
    void OnShow() override;
    void GZ();
    void PH();
    void CloseDetail();
    void CloseRules();
    void CloseStandings();

    // Each list and the row that it copies.
    Ref<Node> m_MatchList, m_MatchRow;
    Ref<Node> m_PrizeList, m_PrizeRow;
    Ref<Node> m_StandingsList, m_StandingsRow;
    Ref<Node> m_Detail;  // A match's prizes, with the ways to its rules and standings.
    Ref<Label> m_DetailTitle;
    Ref<Node> m_Rules;
    Ref<Label> m_RulesText;
    Ref<Node> m_Standings;
    Ref<Node> m_NoStandings;
    ContestT m_MatchScrollView;
    ContestT m_MatchAwardScrollView;
    ContestT m_MatchRankScrollView;
    std::list<MatchViewItem> m_MatchViewList;
    std::map<u32, MatchRankView> m_MatchRankList;
    u8 m_CurMatchDetailID = 0;
    SpendGuard m_SignUp{"A match's sign-up"};
    bool IsFirstTween = true;
};
