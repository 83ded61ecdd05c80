// One timed match: its timetable, and the field of the round that is running.
#pragma once

#include <deque>

#include "net/protocol/commands/month.h"
#include "sandbox/feature.h"

namespace sandbox {

// The reward of the row under `rewards` whose range holds this place, counted from 1; 0 for none.
u32 RewardForPlace(pugi::xml_node rewards, std::size_t place);

struct Entrant {
    Account* Player = nullptr;
    tagRoleMonthInfo Record;
    bool HasPlayed = false;
};

class Contest {
public:
    // Takes the match's row of the configuration.
    explicit Contest(pugi::xml_node rules) : m_Rules(rules) {}

    u8 Id() const { return static_cast<u8>(Rule("ID")); }
    pugi::xml_node Rules() const { return m_Rules; }
    u32 Rule(const char* name) const { return m_Rules.attribute(name).as_uint(); }

    // The end of play in the round that takes sign-ups, or is being played, at this moment.
    std::optional<DateTime> RoundTakingSignUps(DateTime now) const { return RoundOpenFor("SignTime", now); }
    std::optional<DateTime> RoundBeingPlayed(DateTime now) const { return RoundOpenFor("StartTime", now); }

    Entrant* Find(const Account& player);
    Entrant& Enrol(Account& player);
    // Takes an entrant back to no score and the first match gold.
    void Restart(Entrant& entrant) const;
    // Those who have played, best first. Also numbers their places.
    std::vector<Entrant*> Standings();

    std::deque<Entrant> Field;
    DateTime EndsAt;  // Of the round that the field has signed up for.

private:
    std::optional<DateTime> RoundOpenFor(const char* window, DateTime now) const;

    pugi::xml_node m_Rules;
};

}  // namespace sandbox
