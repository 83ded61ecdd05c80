// Company for the player: bots drop in, pick a fish, fire at it in bursts, and leave after a few minutes.
#pragma once

#include "sandbox/table/tables.h"

namespace sandbox {

class TableBots final : public Feature, TableObserver {
public:
    explicit TableBots(Sandbox& sandbox);

    // Seats an idle bot, if the table is of a kind that has them.
    void Invite(Table& table);

private:
    struct Mood;

    void OnTableStep(Table& table) override;
    u8 ChooseCannon(const Account& bot);
    void Play(Table& table, Seat& seat);
    void Shoot(Table& table, Seat& seat, const LiveFish& target);
    void LookAround(Table& table, Mood& mood);

    Tables& m_Tables;
    Random& m_Dice;
};

}  // namespace sandbox
