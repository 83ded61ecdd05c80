// The lucky box of a VIP boss: a prize from a short list, or now and then the loss of all one's crystals.
#include "net/protocol/commands/game.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/prize_reports.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

constexpr u8 LuckyBoxReport = 3;
constexpr u16 NoPrize = 0;
constexpr std::array<u16, 8> Prizes{501, 501, 502, 503, 504, 304, 307, NoPrize};

class LuckyBox final : public Feature, TableObserver {
public:
    explicit LuckyBox(Sandbox& sandbox) : Feature(sandbox) { Get<Tables>().Observe(*this); }

private:
    // The box takes the place of the gold, for which no client flies a coin.
    void OnCatching(Table&, Seat&, Catch& fish) override {
        for (CaughtFish& caught : fish) {
            if (caught.Kind->Boss == BossKind::Vip)
                caught.Gold = 0;
        }
    }

    void OnCaught(Table& table, Seat& seat, const Catch& fish) override {
        for (const CaughtFish& caught : fish) {
            if (caught.Kind->Boss == BossKind::Vip)
                Get<PrizeReports>().Expect(table, seat, Award(seat.Player, *m_Sandbox.Dice().Pick(Prizes)),
                                           caught.Kind->Type);
        }
    }

    // The client books crystals itself, when its wheels have stopped.
    CL_OpenRandomRateFinish Award(Account& player, u16 rewardId) {
        CL_OpenRandomRateFinish report;
        report.Type = LuckyBoxReport;
        Send(player, MakeCommand<LC_GetDoubleDailFishBullet>(rewardId));
        if (rewardId == NoPrize)
            Inventory::Book(player, Money::Crystals, -Inventory::Balance(player, Money::Crystals));
        for (const ItemAmount& item : Get<Inventory>().Reward(rewardId)) {
            report.Items.push_back({item.ItemID, item.ItemSum});
            if (Get<Inventory>().MoneyOf(item.ItemID) == Money::Crystals)
                Inventory::Book(player, Money::Crystals, item.ItemSum);
            else
                Get<Inventory>().Grant(player, item);
        }
        return report;
    }
};

}  // namespace

SANDBOX_FEATURE(LuckyBox);

}  // namespace sandbox
