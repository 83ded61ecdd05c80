// Tells a table what one of its players has won in a prize game, once that game is over on the winner's screen. The
// winner's client reports the end together with the prize; only the moment is taken from it, never the amounts.
#pragma once

#include <set>

#include "net/protocol/commands/message.h"
#include "sandbox/feature.h"
#include "sandbox/table/table_observer.h"

namespace sandbox {

class PrizeReports final : public Feature, TableObserver {
public:
    // A game that is not reported by then is taken to be over. A bot's always is.
    static constexpr f32 PlayerSeconds = 45;
    static constexpr f32 BotSeconds = 7;

    explicit PrizeReports(Sandbox& sandbox);

    // Keeps the true prize, which has been booked, until its game ends or `seconds` have passed.
    void Expect(Table& table, Seat& winner, CL_OpenRandomRateFinish prize, u8 fishType, f32 seconds = PlayerSeconds);
    // Whether a prize of someone at the table has yet to be told.
    bool Awaits(Table& table) const;

private:
    struct Prize {
        CL_OpenRandomRateFinish Report;
        u8 FishType = 0;
        f32 SecondsLeft = 0;
        // Their clients add the prize to the winner's balance. Whoever got that balance later has it already.
        std::set<u32> Witnesses;
    };
    struct Unreported {
        std::vector<Prize> Prizes;
    };

    void AnswerFinish(Account& player, const CL_OpenRandomRateFinish& finish);
    // The announcement is made from the true prize instead.
    void IgnoreAnnouncement(Account&, const LC_OpenRandomRateFinish_Broad&) {}

    void OnTableStep(Table& table) override;
    void OnTableShown(Table& table, Seat& viewer) override;
    void Publish(Table& table, const Seat& winner, const Prize& prize);
};

}  // namespace sandbox
