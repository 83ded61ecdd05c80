// The rows of the contest window's three lists.
#pragma once

#include "base/date_time.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"

class Label;
class Sprite;
struct tagMonthConfig;
struct tagMonthRank;

// One match: its start, fee, first prize, and the button to sign up or enter.
class MatchViewItem final : public BaseWnd {
public:
    static std::span<const WidgetField<MatchViewItem>> DeclaredWidgets();
    void Init(Ref<Node> row);
    void SetMatchInfo(const tagMonthConfig& match);
    void UpdateMatchPeopleNum();

private:
    void ShowStart();
    void ShowFee(const tagMonthConfig& match);
    void UpdateMatchStatus();
    void OnEntryMatch(const Node& button);

    u8 m_MatchID = 0;
    Ref<Node> m_PrizeTemplate;
    Ref<Node> m_PrizeGrid;
    // Renamed by whether the player has signed up, so found once.
    Ref<Node> m_SignUpButton;
};

// What one place wins.
class MatchRewardItem final : public BaseWnd {
public:
    static std::span<const WidgetField<MatchRewardItem>> DeclaredWidgets();
    void Init(Ref<Node> row);
    void SetRewardInfo(u16 ranking, u16 RewardID);

private:
    Ref<Node> m_PrizeTemplate;
    Ref<Node> m_PrizeGrid;
};

// One player in a match's standings.
class MatchRankView final : public BaseWnd {
public:
    static std::span<const WidgetField<MatchRankView>> DeclaredWidgets();
    void Init(Ref<Node> row);
    void SetMatchRankingInfo(const tagMonthRank& rank);
    // Without a texture, the first built-in head.
    void SetHeader(const TexturePtr& texture);

private:
    Ref<Sprite> m_Head;
    Ref<Label> m_Score;
};

// The start of the round being played, or else of the next.
DateTime NextMatchStart(u8 matchId);
