// What a big-match entry scored, shown at the table when the server reports it, with a countdown back to the hall.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_hud/matches/big_match_entry_button.h"

class Label;
class Sprite;

struct LC_Cmd_BigMatchResult;

class BigMatchResult final : public View {
public:
    static constexpr std::string_view WindowPath = "BigMatch/BigMatchResult";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static constexpr i32 CountdownTenths = 150;
    static inline Ref<BigMatchResult> Instance;
    static std::span<const WidgetField<BigMatchResult>> DeclaredWidgets();

    void UpdateInfo(const LC_Cmd_BigMatchResult& ncb);
    // "15" down to "1", then "0.9", "0.8"...
    static std::string CountdownText(i32 tenths);

private:
    void OnCreate() override;
    // The server sends nothing after the result, so there is nothing to refresh.
    void UpdateResult() {}
    // Another entry: back to the hall, which asks for a big-match table at once.
    void JoinBigMatch();
    void BreakHall();
    Routine CountDown();

    Ref<Sprite> m_Face;
    Ref<Label> m_Name;
    Ref<Label> m_VipBonus;
    Ref<Label> m_EntryBonus;
    Ref<Label> m_Score;
    Ref<Label> m_Countdown;
    Ref<Node> m_EntryNode;
    BigMatchEntryButton m_EntryButton;
};
