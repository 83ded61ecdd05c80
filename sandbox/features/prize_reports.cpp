/*
 * Holds back the news of a prize until its game has ended. Expect stores the prize in the winner's
 * seat state together with the ids of the others at the table. It leaves through Publish, either
 * when AnswerFinish gets the client's report or when OnTableStep runs its time down. OnTableShown
 * meanwhile strikes off viewers who are shown the table anew.
 */
#include "sandbox/features/prize_reports.h"

#include "sandbox/table/tables.h"

namespace sandbox {

PrizeReports::PrizeReports(Sandbox& sandbox) : Feature(sandbox) {
    Get<Tables>().Observe(*this);
    On(&PrizeReports::AnswerFinish);
    On(&PrizeReports::IgnoreAnnouncement);
}

void PrizeReports::Expect(Table& table, Seat& winner, CL_OpenRandomRateFinish prize, u8 fishType, f32 seconds) {
    prize.Seat = winner.Number();
    std::set<u32> witnesses;
    for (const Seat* seat : table.Seats()) {
        if (seat != &winner)
            witnesses.insert(seat->Player.Id());
    }
    // Only ever shortens a bot's wait: the usual 45 seconds become 7, while a wait of 3 stays 3.
    const f32 patience = winner.Player.isBot ? std::min(BotSeconds, seconds) : seconds;
    winner.State<Unreported>().Prizes.push_back({std::move(prize), fishType, patience, std::move(witnesses)});
}

bool PrizeReports::Awaits(Table& table) const {
    return std::ranges::any_of(table.Seats(), [](Seat* seat) { return !seat->State<Unreported>().Prizes.empty(); });
}

void PrizeReports::AnswerFinish(Account& player, const CL_OpenRandomRateFinish& finish) {
    Table* table = Get<Tables>().TableOf(player);
    if (!table)
        return;
    Seat& winner = *table->SeatOf(player);
    std::vector<Prize>& prizes = winner.State<Unreported>().Prizes;
    // Only the Type of the report is used to find the prize. Of several with the same Type the
    // oldest is taken, as new ones are added at the end.
    const auto prize = std::ranges::find(prizes, finish.Type, [](const Prize& won) { return won.Report.Type; });
    if (prize == prizes.end())
        return;
    // Has to come before the erase, which destroys the prize it reads.
    Publish(*table, winner, *prize);
    prizes.erase(prize);
}

void PrizeReports::OnTableStep(Table& table) {
    for (Seat* winner : table.Seats()) {
        std::vector<Prize>& prizes = winner->State<Unreported>().Prizes;
        for (Prize& prize : prizes) {
            prize.SecondsLeft -= StepSeconds;
            if (prize.SecondsLeft <= 0)
                Publish(table, *winner, prize);
        }
        // The same condition as for publishing, so no prize is told twice or dropped untold.
        // Erasing inside the loop would invalidate its iterators.
        std::erase_if(prizes, [](const Prize& prize) { return prize.SecondsLeft <= 0; });
    }
}

void PrizeReports::OnTableShown(Table& table, Seat& viewer) {
    for (Seat* winner : table.Seats()) {
        for (Prize& prize : winner->State<Unreported>().Prizes)
            prize.Witnesses.erase(viewer.Player.Id());
    }
}

void PrizeReports::Publish(Table& table, const Seat& winner, const Prize& prize) {
    for (const Seat* seat : table.Seats()) {
        // A witness who has left the table since gets nothing, and neither does someone who sat
        // down after the win.
        if (prize.Witnesses.contains(seat->Player.Id()))
            Send(seat->Player, prize.Report);
    }
    // An empty prize is told to the table, but not announced to everyone.
    if (prize.Report.SurplusGold == 0 && prize.Report.Items.empty())
        return;
    LC_OpenRandomRateFinish_Broad announcement;
    announcement.Type = prize.Report.Type;
    announcement.tableType = table.Kind().Id;
    announcement.fishType = prize.FishType;
    announcement.Rate = prize.Report.Rate;
    announcement.SurplusGold = prize.Report.SurplusGold;
    announcement.NickName = winner.Player.role.NickName;
    announcement.Items = prize.Report.Items;
    m_Sandbox.SendToAll(announcement);
}

SANDBOX_FEATURE(PrizeReports);

}  // namespace sandbox
