/*
 * Works out from the configuration when the rounds of a match open and close, and keeps the
 * entrants of a round with their records. RoundOpenFor turns a moment into the end of play of the
 * round whose window holds it. Enrol adds an entrant with a fresh record, and Standings ranks
 * those who have played and writes the places back into their records.
 */
#include "sandbox/features/matches/contest.h"

namespace sandbox {
namespace {

// The BeginWeek value that makes a schedule daily instead of weekly.
constexpr i32 EveryDay = 8;

// When the day or the week of a schedule last began.
DateTime PeriodStart(pugi::xml_node schedule, DateTime now) {
    const i32 weekday = schedule.attribute("BeginWeek").as_int();
    DateTime start = now.Date()
                         .AddDays(weekday == EveryDay ? 0 : weekday - now.DayOfWeek())
                         .AddHours(schedule.attribute("BeginHour").as_int())
                         .AddMinutes(schedule.attribute("BeginMin").as_int());
    // A start still ahead means that the previous period is running. At 9:00 a daily start at
    // 20:00 becomes yesterday's; on weekday 3 a start on weekday 5 becomes the one five days ago.
    return start <= now ? start : start.AddDays(weekday == EveryDay ? -1 : -7);
}

DateTime Opens(pugi::xml_node window, DateTime run) {
    return run.AddMinutes(window.attribute("BeginWriteMin").as_int());
}

DateTime Closes(pugi::xml_node window, DateTime run) {
    return Opens(window, run).AddMinutes(window.attribute("LastMin").as_int());
}

}  // namespace

u32 RewardForPlace(pugi::xml_node rewards, std::size_t place) {
    for (const pugi::xml_node row : rewards.children("Reward")) {
        if (place >= row.attribute("BeginIndex").as_uint() && place <= row.attribute("EndIndex").as_uint())
            return row.attribute("RewardID").as_uint();
    }
    return 0;
}

std::optional<DateTime> Contest::RoundOpenFor(const char* window, DateTime now) const {
    for (const pugi::xml_node schedule : m_Rules.children("Time")) {
        const DateTime start = PeriodStart(schedule, now);
        const i32 minutes = schedule.attribute("MonthLastMin").as_int() + schedule.attribute("WriteNextMin").as_int();
        const i32 runs = schedule.attribute("IsContinue").as_bool() ? schedule.attribute("RunSum").as_int() : 1;
        // With 30 minutes of play and 10 to the next run, 95 minutes in gives 95 / 40 = 2, the run
        // that began at minute 80. The cap allows no run beyond the last, and max avoids a
        // division by zero.
        const i32 index = std::min(Truncate<i32>((now - start).TotalMinutes()) / std::max(minutes, 1), runs - 1);
        const DateTime run = start.AddMinutes(index * minutes);
        // Either window leads to the end of play, so a sign-up learns when its round is over.
        if (now >= Opens(schedule.child(window), run) && now < Closes(schedule.child(window), run))
            return Closes(schedule.child("StartTime"), run);
    }
    return std::nullopt;
}

Entrant* Contest::Find(const Account& player) {
    return FindIf(Field, [&](const Entrant& entrant) { return entrant.Player == &player; });
}

Entrant& Contest::Enrol(Account& player) {
    Entrant& entrant = Field.emplace_back();
    entrant.Player = &player;
    // Bots score without sitting down, so they count as having played from the start.
    entrant.HasPlayed = player.isBot;
    Restart(entrant);
    return entrant;
}

void Contest::Restart(Entrant& entrant) const {
    // The whole record is replaced, so the count of gold purchases starts over too.
    entrant.Record = {.dwUserID = entrant.Player->Id(), .bMonthID = Id(), .dwMonthGlobel = Rule("InitMatchGlobel")};
}

std::vector<Entrant*> Contest::Standings() {
    std::vector<Entrant*> standings;
    for (Entrant& entrant : Field) {
        if (entrant.HasPlayed)
            standings.push_back(&entrant);
    }
    // Stable, so equal scores keep the order of enrolment.
    std::ranges::stable_sort(standings, std::greater(), [](const Entrant* one) { return one->Record.dwMonthScore; });
    for (u32 place = 0; Entrant * entrant : standings)
        entrant->Record.dwIndex = place++;
    return standings;
}

}  // namespace sandbox
