/*
 * Plays the bots: on each step of a table it runs down their clocks, lets them shoot, look for
 * another fish or leave, and from time to time seats a new one. What it remembers hangs on the
 * table (Door) and on the seat (Mood), not on the feature. Bots act through Table's own Sit, Fire
 * and Unseat, so observers and the other players hear of them in the usual way.
 */
#include "sandbox/table/table_bots.h"

#include "sandbox/features/bots.h"
#include "sea/aim.h"

namespace sandbox {
namespace {

// A bot brings enough for this many shots.
constexpr i64 Bankroll = 2000;

struct Door {
    f32 NextArrival = 2;
};

// Matches have their own field, and the torpedo room has a single cannon.
bool WelcomesBots(const Table& table) {
    constexpr std::array Groups{RoomGroup::Ordinary, RoomGroup::FishCoin, RoomGroup::Bomb, RoomGroup::Vip};
    return !table.Password && Has(Groups, table.Kind().Group);
}

// Ahead of the fish by the time that the bullet takes to reach it.
i16 LeadAngle(const Seat& seat, const LiveFish& fish, f32 bulletSpeed) {
    // The flight time is reckoned to where the fish is now: a distance of 10 at a speed of 20 aims
    // at its spot half a second ahead.
    const Vec2 muzzle(CannonAnchor(seat.Anchor()).Pos);
    return AimAt(seat.Anchor(), fish.SpotAfter(glm::distance(muzzle, fish.Spot()) / bulletSpeed));
}

}  // namespace

// A fresh Mood has no time left to stay, so Invite must fill it in before the seat is next played,
// or the bot would leave at once.
struct TableBots::Mood {
    f32 StaysFor = 0;
    f32 NextShot = 0;
    int ShotsLeft = 0;
    u16 Target = 0;
};

TableBots::TableBots(Sandbox& sandbox) : Feature(sandbox), m_Tables(Get<Tables>()), m_Dice(sandbox.Dice()) {
    m_Tables.Observe(*this);
}

void TableBots::OnTableStep(Table& table) {
    // Play may unseat the bot, so the seat must not be used after it returns.
    for (Seat* seat : table.Seats()) {
        if (seat->Player.isBot)
            Play(table, *seat);
    }
    auto& door = table.State<Door>();
    if (!StepRunsOut(door.NextArrival))
        return;
    // Drawn before the invitation, so a table that turns out to be full waits just as long for the
    // next try.
    door.NextArrival = m_Dice.Range(6.f, 25.f);
    Invite(table);
}

// One seat stays free, so that the table never looks closed.
void TableBots::Invite(Table& table) {
    if (!m_Tables.Controls.Bots || !WelcomesBots(table))
        return;
    const std::vector<ServerSeatId> free = table.FreeSeats();
    std::vector<Account*> idle = Get<Bots>().All();
    // A bot plays at one table at a time.
    std::erase_if(idle, [this](const Account* bot) { return m_Tables.TableOf(*bot) != nullptr; });
    // With two of the four seats free a bot may take the third; the last is left alone.
    if (free.size() < 2 || idle.empty())
        return;

    Account& bot = **m_Dice.Pick(idle);
    const Room& room = table.Kind();
    const auto rate = static_cast<u8>(m_Dice.Range(room.MinRate, room.MaxRate + 1));
    // At a bet of 100 the bot needs 2000 * 100 = 200000: with 150000 it is given 50000, and with
    // 300000 the negative lack is cut to zero. This comes before Sit, which shows its balance to
    // the others.
    const i64 lacking = Bankroll * table.Context().Rules.Bets.at(rate) - table.Funds().Balance(bot);
    table.Funds().Credit(bot, std::max<i64>(lacking, 0));
    Seat& seat = table.Sit(*m_Dice.Pick(free), bot, ChooseCannon(bot), rate);
    seat.State<Mood>() = {.StaysFor = m_Dice.Range(60.f, 240.f), .NextShot = m_Dice.Range(1.f, 3.f)};
}

u8 TableBots::ChooseCannon(const Account& bot) {
    const auto type = static_cast<u8>(m_Dice.Index(m_Tables.Context().Rules.Cannons.size()));
    // A cannon that the bot does not own is swapped for one of the types 0 to 2, so 7 becomes 7 %
    // 3 = 1.
    return m_Tables.OwnsCannon(bot, type) ? type : type % TableRules::FreezingCannon;
}

void TableBots::Play(Table& table, Seat& seat) {
    auto& mood = seat.State<Mood>();
    mood.StaysFor -= StepSeconds;
    mood.NextShot -= StepSeconds;
    // Unseat destroys the seat and the mood with it, hence the immediate return.
    if (mood.StaysFor <= 0 || !m_Tables.Controls.Bots)
        return table.Unseat(seat);
    if (mood.NextShot > 0 || m_Tables.Controls.BotsHoldFire)
        return;
    // Looked up by id each time, because the fish may have been caught or have left since the last
    // shot.
    const LiveFish* target = table.Fish().Find(mood.Target);
    if (target && target->InView() && mood.ShotsLeft > 0)
        Shoot(table, seat, *target);
    else
        LookAround(table, mood);
}

void TableBots::Shoot(Table& table, Seat& seat, const LiveFish& target) {
    const Cannon& cannon = table.Context().Rules.Cannons[seat.Cannon.Type];
    auto& mood = seat.State<Mood>();
    --mood.ShotsLeft;
    // A quarter slower than the cannon allows: an interval of 0.4 gives a shot every 0.5 seconds.
    mood.NextShot = cannon.Interval * 1.25f;
    NetCmdBullet request;
    request.Degree = LeadAngle(seat, target, cannon.BulletSpeed);
    // A bot whose shot is refused or cannot be paid for leaves on its next turn.
    if (!table.Fire(seat, request))
        mood.StaysFor = 0;
}

// Takes the most valuable of a few fish that catch the eye.
void TableBots::LookAround(Table& table, Mood& mood) {
    constexpr int Glances = 4;
    const std::span<LiveFish> fish = table.Fish().All();
    const LiveFish* best = nullptr;
    for (int i = 0; i < Glances; ++i) {
        const LiveFish* seen = m_Dice.Pick(fish);
        if (seen && seen->InView() && (!best || seen->Kind().Value > best->Kind().Value))
            best = seen;
    }
    // The value 0 stands for no fish; the bot still waits out NextShot before it looks again.
    mood.Target = best ? best->Id() : 0;
    mood.ShotsLeft = m_Dice.Range(4, 14);
    mood.NextShot = m_Dice.Range(0.5f, 2.5f);
}

SANDBOX_FEATURE(TableBots);

}  // namespace sandbox
