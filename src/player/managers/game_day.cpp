/*
 * Shifts back by the refresh offset before dropping the time: with 3600 seconds, 00:30 belongs to
 * yesterday.
 */
#include "player/managers/game_day.h"

#include "config/fish_config.h"
#include "config/server_time.h"

DateTime GameDayOf(DateTime moment) {
    return (moment - TimeSpan::FromSeconds(FishConfig::Instance().GetWriteSec())).Date();
}

DateTime GameToday() {
    return GameDayOf(ServerNow());
}
