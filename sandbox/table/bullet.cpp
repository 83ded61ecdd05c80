/*
 * Settles what happens when a bullet's net opens: which fish it covers, which of them are caught
 * and what the table is told. The bullet's stake joins what the seat has left unused and is shared
 * among the covered fish, and each share buys a chance at that fish's prize. Catches are decided
 * first, then surviving fish are marked as hit, and last Table::Kill gets the catch, with a
 * callback that broadcasts both.
 */
#include "sandbox/table/bullet.h"

#include "base/numbers.h"
#include "sandbox/sandbox.h"
#include "sandbox/table/table.h"

namespace sandbox {
namespace {

using enum FishCatchEventType;

// Lengths are those of the near plane, where one unit shows as about 20 pixels.
constexpr f32 NetRadius = 1.8f;
constexpr size_t NetCapacity = 4;

// What a client does to a fish that a plain bullet has hit: a red flash, at the fish's own speed.
constexpr ReductionData Flinch{.Speed = 1, .Duration3 = 0.5f};

// A fish whose catch takes others along.
struct Blast {
    u8 FishType;
    FishCatchEventType OwnEvent;
    FishCatchEventType VictimEvent;
    f32 Radius;
    u16 MostValue;
    size_t MostVictims;
};

// The numbers are radius, highest value of a victim and most victims: the electric eel takes up to
// 8 fish of value 10 or less within 20 units.
constexpr std::array Blasts{
    Blast{TableRules::ElectricEel, CATCH_EVENT_CATCHED_LIGHTING_MAIN, CATCH_EVENT_CATCHED_LIGHTING, 20, 10, 8},
    Blast{TableRules::SeaMine, CATCH_EVENT_FULLBOOM_MAIN, CATCH_EVENT_FULLBOOM, 14, 25, 16},
};

i64 TotalGold(const Catch& fish) {
    i64 total = 0;
    for (const CaughtFish& caught : fish)
        total += caught.Gold;
    return total;
}

class Net {
public:
    Net(Table& table, Seat& seat, const Bullet& bullet)
        : m_Table(table), m_Seat(seat), m_Bullet(bullet), m_Context(table.Context()) {}

    void Open() {
        const std::vector<LiveFish*> covered = CoveredFish();
        m_Seat.UnusedStake += m_Bullet.Stake;
        // With nothing covered, the stake stays on the seat for a later net. The share is fixed
        // before any roll, so earlier rolls do not change it.
        const f64 share = covered.empty() ? 0 : m_Seat.UnusedStake / static_cast<f64>(covered.size());
        for (const LiveFish* fish : covered) {
            // An earlier blast in this loop may have taken the fish already. It must not be paid
            // twice, and its share stays unused.
            if (!IsCaught(*fish))
                Roll(PrizeFor(*fish), share);
        }
        for (LiveFish* fish : covered) {
            if (!IsCaught(*fish) && !fish->IsReacting())
                Hurt(*fish);
        }
        // Price sets no RewardId, so Announce reads the catch that it is handed, not m_Caught. The
        // hits must be complete by now.
        m_Table.Kill(m_Seat, m_Caught, [this](const Catch& caught) { Announce(caught); });
    }

private:
    std::vector<LiveFish*> CoveredFish() const {
        // A locked fish that is still there is the only one covered, wherever it swims. Otherwise
        // the net falls on the bullet's spot.
        if (LiveFish* locked = m_Table.Fish().Find(m_Bullet.LockFishID))
            return {locked};
        std::vector<LiveFish*> covered = m_Table.Fish().Within(m_Bullet.Spot(), NetRadius);
        covered.resize(std::min(covered.size(), NetCapacity));
        return covered;
    }

    bool IsCaught(const LiveFish& fish) const { return std::ranges::count(m_Caught, fish.Id(), &CaughtFish::Id) > 0; }
    bool Freezes() const { return m_Bullet.CannonType == TableRules::FreezingCannon; }

    CaughtFish Price(const LiveFish& fish, FishCatchEventType event, u16 chainedTo = 0) const {
        const u16* drawn = m_Context.Host.Dice().Pick(fish.Kind().RandomValues);
        const i64 value = drawn ? *drawn : fish.Kind().Value;
        return {.Id = fish.Id(),
                .Kind = &fish.Kind(),
                .Gold = value * m_Context.Rules.Bets[m_Bullet.RateIndex],
                .Package = fish.Package,
                .Event = event,
                .ChainedTo = chainedTo};
    }

    Catch PrizeFor(const LiveFish& fish) const {
        const Blast* blast = FindIf(Blasts, [&](const Blast& kind) { return kind.FishType == fish.Kind().Type; });
        if (!blast)
            return {Price(fish, CATCH_EVENT_CATCHED)};
        Catch prize{Price(fish, blast->OwnEvent)};
        for (const LiveFish* victim : m_Table.Fish().Within(fish.Spot(), blast->Radius)) {
            const bool spared =
                victim == &fish || !victim->InView() || victim->Kind().Value > blast->MostValue || IsCaught(*victim);
            // The prize already holds the main fish, so <= lets in exactly MostVictims others:
            // with 8, the last joins at size 8 and makes it 9.
            if (!spared && prize.size() <= blast->MostVictims)
                prize.push_back(Price(*victim, blast->VictimEvent, fish.Id()));
        }
        return prize;
    }

    void Roll(const Catch& prize, f64 share) {
        const auto gold = static_cast<f64>(TotalGold(prize));
        // The stake is spent whether the roll wins or loses. With fair luck and a share of 50, a
        // fish worth 200 costs 50 and is caught with a chance of 25%; one worth 30 is certain,
        // costs 30 and leaves 20 for later. A prize of 0 gold passes share >= gold, so nothing is
        // divided by zero.
        m_Seat.UnusedStake -= std::min(share, gold);
        const Luck luck = m_Context.Controls.Catches;
        const bool won = luck == Luck::Fair ? share >= gold || m_Context.Host.Dice().Chance(share / gold)
                                            : luck == Luck::AlwaysCatch;
        if (won)
            m_Caught.insert(m_Caught.end(), prize.begin(), prize.end());
    }

    // A boss is never slowed: a client may be playing its attack clip, at random, and would then ignore the hit.
    void Hurt(LiveFish& fish) {
        const bool slows = Freezes() && !fish.IsBoss();
        fish.Slow(slows ? m_Context.Rules.Cannons[m_Bullet.CannonType].SlowDown : Flinch);
        m_Hits.push_back({ToUnderlying(slows ? CATCH_EVENT_ATTACK : CATCH_EVENT_ATTACK_NO_DELAY), fish.Id()});
    }

    void Announce(const Catch& caught) const {
        if (Freezes())
            Broadcast(&NetCmdBulletReduction::FishID, caught);
        else
            Broadcast(&NetCmdCatched::Fishs, caught);
    }

    // The two commands differ in type and in the name of their list, hence the member pointer.
    // Catches go in before hits.
    template <class Command>
    void Broadcast(Tail<NetFishCatched> Command::*list, const Catch& caught) const {
        Command command;
        command.BulletID = m_Bullet.Name.Pack();
        command.GoldNum = Saturate<u32>(TotalGold(caught));
        for (const CaughtFish& fish : caught) {
            (command.*list)
                .push_back(
                    {ToUnderlying(fish.Event), fish.Id, fish.RewardId, fish.ChainedTo, Saturate<u32>(fish.Gold)});
        }
        (command.*list).insert((command.*list).end(), m_Hits.begin(), m_Hits.end());
        m_Table.Broadcast(command);
    }

    Table& m_Table;
    Seat& m_Seat;
    const Bullet& m_Bullet;
    const TableContext& m_Context;
    Catch m_Caught;
    std::vector<NetFishCatched> m_Hits;
};

}  // namespace

void OpenNet(Table& table, Seat& seat, const Bullet& bullet) {
    Net(table, seat, bullet).Open();
}

}  // namespace sandbox
