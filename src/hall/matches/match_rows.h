// The rows of the contest window's three lists.
#pragma once

#include "base/date_time.h"
#include "core/windows/base_wnd.h"
#include "engine/render/picture.h"

struct tagMonthConfig;
struct tagMonthRank;

// One match: its start, fee, first prize, and the button to sign up or enter.
class MatchViewItem final : public BaseWnd {
public:
    void Init(Ref<Node> row);
    void SetMatchInfo(const tagMonthConfig& match);
    void UpdateMatchPeopleNum();

private:
    void ShowStart();
    void ShowFee(const tagMonthConfig& match);
    void UpdateMatchStatus();
    void OnEntryMatch(const Node& button);

    u8 m_MatchID = 0;
};

// What one place wins.
class MatchRewardItem final : public BaseWnd {
public:
    void Init(Ref<Node> row) { m_BaseWndObject = row; }
    void SetRewardInfo(u16 ranking, u16 RewardID);
};

// One player in a match's standings.
class MatchRankView final : public BaseWnd {
public:
    void Init(Ref<Node> row) { m_BaseWndObject = row; }
    void SetMatchRankingInfo(const tagMonthRank& rank);
    // Without a texture, the first built-in head.
    void SetHeader(const TexturePtr& texture);
};

// The start of the round being played, or else of the next.
DateTime NextMatchStart(u8 matchId);
