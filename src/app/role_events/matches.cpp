// The timed matches.
#include "app/role_events/event_actions.h"
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "player/events/table_events.h"
#include "scene/scene_runtime.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

// Match events also arrive for other players, and those must not switch the local player's head
// display.
void ShowMatchHeadFor(u32 userId) {
    if (IsMe(userId))
        GlobalHallUIMgr::Instance().ShowHead(HeadStatue::Head_Contest);
}

// Only the head display depends on whose entry it is. The match window closes and the match
// details are refreshed for any entrant.
void ShowEntrant(const tagMonthAddEvent& event) {
    ShowMatchHeadFor(event.dwUserID);
    WindowsManager::Instance().Close<HallMatch>();
    GlobalHallUIMgr::Instance().UpdateMyMatchInfoDate();
    // SceneLogicUI::Instance is used without a null test of its own, so the test for being at a
    // table has to come first.
    if (AtTable()) {
        SceneLogicUI::Instance->DestroyLottertDraw();
        RefreshSeatGoldOf(event.dwUserID);
    }
}

void RefreshEntrant(const tagMonthChangeEvent& event) {
    ShowMatchHeadFor(event.dwUserID);
    GlobalHallUIMgr::Instance().UpdateMyMatchInfoDate();
    RefreshSeatGoldOf(event.dwUserID);
}

void RefreshScore() {
    GlobalHallUIMgr::Instance().UpdateMyMatchScoreInfo();
}

void RefreshSignUps() {
    if (const auto contest = HallLoginUI_Contest::Instance)
        contest->UpdateMatchData();
}

// Updates the one match named by the event, where RefreshSignUps redoes the whole list.
void RefreshSignUp(const tagMonthSignUpOnceChangeEvent& event) {
    if (const auto contest = HallLoginUI_Contest::Instance)
        contest->UpdateMatchSingleData(event.MonthID);
}

// The head count appears in two places: the contest window, if it is open, and the match details,
// which are refreshed either way.
void RefreshPlayerCounts() {
    if (const auto contest = HallLoginUI_Contest::Instance)
        contest->UpdateMatchPeopleNum();
    GlobalHallUIMgr::Instance().UpdateMyMatchInfoDate();
}

void RefreshStandings() {
    if (const auto contest = HallLoginUI_Contest::Instance)
        contest->UpdateMatchRankDate();
}

// A match missing from the configuration has no prizes, so the answer is false.
bool WinsPrize(u8 matchId, u32 place) {
    const tagMonthConfig* match = Find(FishConfig::Instance().m_MatchInfo.m_MonthMap, matchId);
    // The reward map is keyed by u8 while the place is a u32. Without the range test place 257
    // would be cut down to 1 and pass for the winner's. The test must stay ahead of the cast.
    return match && std::in_range<u8>(place) && match->m_MonthReward.contains(static_cast<u8>(place));
}

void ShowMatchResult(const tagMonthEndEvent& event) {
    // A player without a place gets no result window at all, and NoMatchPlace never reaches the
    // text as if it were a number.
    if (event.MonthIndex == NoMatchPlace)
        return;
    // Both texts get the same three values in the same order. If the match has a reward entry for
    // places 1 to 3, place 3 picks the first key and place 4 the second.
    const char* key = WinsPrize(event.MonthID, event.MonthIndex) ? "Match_End_Warning" : "Match_End_Warning2";
    ShowHint(KeyText("Month_Overtext"), KeyText(key, event.MonthScores, event.VipScores, event.MonthIndex));
}

void ConfirmMatchGold() {
    ShowKeyTip("Match_ContinueGold_Success", 1);
}

}  // namespace

// Post passes an event straight on as a UI notification, so the match list change needs no handler
// above.
void AddMatchActions(EventActions& actions) {
    actions.On(ShowEntrant);
    actions.On(RefreshEntrant);
    actions.On<tagMatchScoreAddEvent>(RefreshScore);
    actions.On<tagMonthSignUpChangeEvent>(RefreshSignUps);
    actions.On(RefreshSignUp);
    actions.On<tagMonthSignUpSumChangeEvent>(RefreshPlayerCounts);
    actions.On<tagMonthRankXmlChangeEvent>(RefreshStandings);
    actions.On(ShowMatchResult);
    actions.On<tagMatchContiueGoldEvent>(ConfirmMatchGold);
    actions.Post<tagMatchListChange>(UIEvent::UpdateCurMatchRank);
}
