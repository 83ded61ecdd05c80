// The bosses whose multiplier is drawn at the catch. Clients pay a roaming one from the catch itself. For a called or
// a fixed one they pay nothing until they are told: the catcher by the reward, the others by the report of its end.
#include "base/numbers.h"
#include "sandbox/features/prize_reports.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

constexpr u8 DragonBoxReport = 2;

class RandomRateBosses final : public Feature, TableObserver {
public:
    explicit RandomRateBosses(Sandbox& sandbox) : Feature(sandbox) { Get<Tables>().Observe(*this); }

private:
    void OnCaught(Table& table, Seat& seat, const Catch& fish) override {
        for (const CaughtFish& caught : fish) {
            if (caught.Kind->Boss == BossKind::Called || caught.Kind->Boss == BossKind::Fixed)
                Reward(table, seat, caught);
        }
    }

    void Reward(Table& table, Seat& seat, const CaughtFish& boss) {
        LC_GetRandomFishBullet reward;
        reward.SurplusGold = Saturate<u32>(boss.Gold);
        Send(seat.Player, reward);

        CL_OpenRandomRateFinish prize;
        prize.Type = DragonBoxReport;
        prize.Rate = Saturate<u16>(boss.Gold / table.BetOf(seat));
        prize.SurplusGold = reward.SurplusGold;
        const bool hasGame = boss.Kind->Boss == BossKind::Called;
        Get<PrizeReports>().Expect(table, seat, prize, boss.Kind->Type, hasGame ? PrizeReports::PlayerSeconds : 0);
    }
};

}  // namespace

SANDBOX_FEATURE(RandomRateBosses);

}  // namespace sandbox
