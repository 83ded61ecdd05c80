// Tasks, achievements and activities. Other features report what a player does:
//
//     Get<Goals>().Count(account, Deed::UseSkill, 1, skillType);
//
// The client counts most deeds by itself, so it is sent a goal's progress only when it could not know.
#pragma once

#include "sandbox/feature.h"
#include "sandbox/table/table_observer.h"

namespace sandbox {

// The numbers are the Event ids of the configuration.
enum class Deed : u32 {
    WinGold = 1,
    WinMedals = 2,
    WinDiamonds = 3,
    CatchFish = 5,  // Bound to the fish type.
    SendGift = 6,
    UseSkill = 7,  // Bound to the skill.
    BigCatch = 8,  // Bound to its gold.
    HoldGold = 9,
    ReachLevel = 10,
    HoldDiamonds = 11,
    Pay = 12,
    DayActiveness = 13,
    WeekActiveness = 14,
    BuyFirstOffer = 15,
    LogOn = 17,
    UnlockRate = 18,
    DrawLottery = 19,
    FinishGuide = 21,
};

struct Act {
    Deed deed{};
    i64 amount = 1;
    i64 bind = 0;

    // Moves the counter of a goal with this <Event>. False when it stays as it was.
    bool Advance(pugi::xml_node event, i32& progress) const;
    bool IsCountedByClient() const;
};

// The base of the three lists of goals.
class GoalList : public Feature {
public:
    explicit GoalList(Sandbox& sandbox);
    virtual void Count(Account& account, const Act& act) = 0;
};

class Goals final : public Feature, TableObserver {
public:
    explicit Goals(Sandbox& sandbox);

    // Does nothing for a bot, or a player who is away.
    void Count(Account& account, Deed deed, i64 amount = 1, i64 bind = 0);
    // Brings up to date the goals that wait for a total, such as a level.
    void CountTotals(Account& account);
    void Add(GoalList& list) { m_Lists.push_back(&list); }

private:
    void OnCaught(Table& table, Seat& seat, const Catch& caught) override;

    std::vector<GoalList*> m_Lists;
};

}  // namespace sandbox
