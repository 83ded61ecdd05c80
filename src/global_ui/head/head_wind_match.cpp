// The bar's match panel.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/system_time.h"
#include "global_ui/head/head_wind.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/matches/role_month.h"
#include "ui/widgets/label.h"

// Fills the whole panel, but only while it is on screen. What changes in the meantime is not
// written, so the panel needs this call after it is shown.
void HeadWind::UpdateMyMatchInfoDate() {
    if (!Shows(MatchPanel))
        return;
    const u8 matchId = Me().GetMonthID();
    // The index counts from zero, so 0 is shown as rank 1. Widening to u64 first keeps the
    // addition from wrapping.
    m_MatchRank->SetText(ToText(u64{Me().GetMonthIndex()} + 1));
    UpdateMyMatchScoreInfo();
    // A match that the configuration does not list leaves the previous name standing.
    if (const tagMonthStr* names = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, matchId))
        m_MatchName->SetText(names->MonthName);
    m_MatchPlayers->SetText(ToText(PlayerRole::Instance().MonthManager().GetMonthSigUpPlayerSum(matchId)));
    UpdateMatchTime();
}

void HeadWind::UpdateMyMatchScoreInfo() {
    if (Shows(MatchPanel))
        m_MatchScore->SetText(ToText(Me().GetMonthScore()));
}

void HeadWind::UpdateMatchTime() {
    if (!Shows(MatchPanel) || !Me().IsInMatch())
        return;
    const DateTime end = PlayerRole::Instance().MonthManager().GetMonthGameEndTime(Me().GetMonthID());
    m_MatchTime->SetText(GetEndTime(end));
}

std::string HeadWind::GetEndTime(DateTime end) {
    const TimeSpan left = FishConfig::GetMinDateTime(end) - SystemTime::Instance().GetSystemDateTime();
    // A time already past gives a negative span, which is raised to 0. With 3725 seconds left the
    // text is 01:02:05. Hours are not wrapped into days, so 90000 seconds give 25:00:00.
    const i64 seconds = std::max<i64>(left.WholeSeconds(), 0);
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void HeadWind::PlayTweenScale() {
    Replay(m_ScoreTween);
}

Vec3 HeadWind::ScorePos() const {
    return WindObj ? m_ScorePosition->WorldPosition() : Vec3(0);
}
