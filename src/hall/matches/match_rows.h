// The rows of the contest window's three lists.
#pragma once

#include "base/date_time.h"
#include "core/spend_guard.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "social/info/player_cards.h"

class Button;
class Label;
class Sprite;
struct tagMonthConfig;
struct tagMonthRank;
struct tagRewardOnce;

// One match: its start, fee, first prize, and the button to sign up or enter.
class MatchViewItem final : public BaseWnd {
public:
    static std::span<const WidgetField<MatchViewItem>> DeclaredWidgets();
    // The sign-up's guard is the contest window's, which the rows share: the answer rebuilds them.
    void Init(Ref<Node> row, SpendGuard& signUp);
    void SetMatchInfo(const tagMonthConfig& match);
    void UpdateMatchPeopleNum();

private:
    void ShowDetail();
    void ShowStart();
    void ShowFee(const tagMonthConfig& match);
    void ShowFee(std::string_view icon, u32 amount);
    void UpdateMatchStatus();
    // Whether it asked to sign up. An entry is held by the loading view that it puts up at once.
    bool OnEntryMatch(Node& button);

    u8 m_MatchID = 0;
    SpendGuard* m_SignUpGuard = nullptr;
    Ref<Node> m_PrizeTemplate;
    Ref<Node> m_PrizeGrid;
    // Renamed by whether the player has signed up, so found once.
    Ref<Node> m_SignUpButton;
    Ref<Button> m_SignUp;
    Ref<Label> m_SignUpLabel;
    Ref<Label> m_Name;
    Ref<Sprite> m_Icon;
    Ref<Label> m_SignedUpCount;
    Ref<Label> m_Day;
    Ref<Label> m_Time;
    Ref<Sprite> m_Fee;
    Ref<Label> m_FeeAmount;
};

// A prize's item in a match's row or in a place's prizes.
struct MatchPrizeCell {
    static std::span<const WidgetField<MatchPrizeCell>> DeclaredWidgets();
    // A cell for each known item of the reward, copied from the template into the grid.
    static void ShowAll(const tagRewardOnce& reward, const Node& cellTemplate, Ref<Node> grid);

    Ref<Sprite> m_Icon;
    Ref<Label> m_Amount;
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
    Ref<Sprite> m_Crown;
    Ref<Label> m_Place;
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
    void ShowPlayer();

    u32 m_UserID = 0;
    Ref<Sprite> m_Head;
    Ref<Label> m_Score;
    Ref<Sprite> m_Crown;
    Ref<Label> m_Place;
    Ref<Label> m_Name;
    SpendGuard* m_Cards = &PlayerCards::Guard();
};

// The start of the round being played, or else of the next.
DateTime NextMatchStart(u8 matchId);
