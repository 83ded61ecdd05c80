// The big match's entry window: its opening hours, the prizes of the day's ranking, the player's points of today and
// of the week, the rules, and the entry, which asks for a seat at a big-match table.
#pragma once

#include <optional>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_hud/matches/big_match_entry_button.h"

class Label;

class BigMatch final : public View {
public:
    static constexpr std::string_view WindowPath = "BigMatch/BigMatch";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static constexpr u8 TableType = 22;
    static inline Ref<BigMatch> Instance;
    static std::span<const WidgetField<BigMatch>> DeclaredWidgets();

    void UpdateSelfToDayRank(i32 value);
    void UpdateSelfToDayIntegral(i32 value);
    void UpdateSelfWeekIntegral(i32 value);

    // "Every day, 20:00-22:00"; null when the configuration has no big-match tables.
    static std::optional<std::string> GeOpenTime();
    void UpdateRankInfo();

    // Goes on with the shots left from an earlier entry, after asking; else pays for a new one.
    void JoinBigMatch();
    // A free entry or the diamonds, and the hall's checks; sends nothing if any of them refuses.
    static void JoinRoom();
    // A free entry left, or the diamonds for one.
    static bool CanPayEntry();

private:
    void OnCreate() override;
    void OpenWeekRanking();
    void ShowRules();
    void HideRules();

    Ref<Node> m_PrizeGrid;
    Ref<Node> m_RulesPanel;
    Ref<Node> m_EntryNode;
    Ref<Label> m_OpenHours;
    Ref<Label> m_RulesLine;
    Ref<Label> m_RulesText;
    Ref<Label> m_RulesTerms;
    Ref<Label> m_TodayRank;
    Ref<Label> m_TodayPoints;
    Ref<Label> m_WeekPoints;
    BigMatchEntryButton m_EntryButton;
};
