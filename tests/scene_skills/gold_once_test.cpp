// Seeded play in which gold takes every road to the seats: every skill, waves, commands that come late, fish that
// reach the end of their path while they die, bosses of every kind, a rebuild, and players who come and go. Whenever
// nothing is under way, each seat must hold what the sandbox has booked for it.
#include <random>

#include <fmt/format.h>

#include "base/random.h"
#include "core/windows/windows_manager.h"
#include "net/net_services.h"
#include "player/player_role.h"
#include "sandbox/features/prize_reports.h"
#include "sandbox/features/skills/skills.h"
#include "sandbox/features/skills/tides.h"
#include "sandbox/testing/peer.h"
#include "scene/fish/fish.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "scene_skills/scene_effect_mgr.h"
#include "sea/aim.h"
#include "tests/rig/table.h"

namespace {

using sandbox::Skill;

constexpr std::array Bosses{u8{96}, u8{97}, u8{98}, u8{99}, u8{100}, u8{101}};
// Together with CalmEvery this gives 100 / 25 = 4 rounds, each of which ends in a calm and a
// comparison.
constexpr f32 PlaySeconds = 100;
constexpr f32 CalmEvery = 25;
// Long enough for a box game that nobody opens.
constexpr f32 CalmPatience = 70;

// The test's parameter seeds all the dice, and m_Dice alone decides what happens next. An added or
// removed draw shifts every later choice for that seed. m_Story records the steps and is printed
// when balances differ.
class GoldOnce : public testing::TestWithParam<u64> {
protected:
    GoldOnce() : m_Dice(GetParam()) {}

    sandbox::Tables& Tables() { return game.Server().Get<sandbox::Tables>(); }
    // Looks the table up on each call, because the player leaves and sits down again during play.
    // It dereferences the result, so it may be called only while the player is seated.
    sandbox::Table& Table() { return *Tables().TableOf(game.Server().Player()); }
    sandbox::Seat& MySeat() { return *Table().SeatOf(game.Server().Player()); }
    bool Chance(f64 p) { return std::bernoulli_distribution(p)(m_Dice); }
    // The count must be at least 1: for 0, count - 1 wraps round to the largest size_t and the
    // index would be far out of range. Pick therefore needs a vector that is not empty.
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Dice); }
    template <class T>
    T& Pick(std::vector<T>& from) {
        return from[Index(from.size())];
    }

    void SitDown() { SitAtTable(game, {.Bots = true, .Spawning = true}); }

    // Everything that could still pay a seat: a command on its way, a coin, a dying fish, a prize game, a box.
    bool NothingUnderWay() {
        // The scene is tested first, so that the checks below, which reach into it, are skipped
        // while there is none. Then both ends of the line are examined: what the sandbox has yet
        // to send and what the client has yet to handle.
        if (!SceneRuntime::SceneLogic() || !game.Server().Player().session->outbox.empty() ||
            NetServices::Instance().HasCommands())
            return false;
        if (game.Server().Get<sandbox::PrizeReports>().Awaits(Table()))
            return false;
        const auto opening = [](std::string_view window) { return WindowsManager::Instance().IsOpenWindow(window); };
        if (opening(RandomRate::WindowPath) || opening(GoldRandomRate::WindowPath) || opening(FallDown::WindowPath) ||
            RandomRate::HasReward())
            return false;
        // The lists may hold null entries, so the pointer is tested before the fish is asked.
        const auto dying = [](const Fish* fish) { return fish && fish->Catched(); };
        if (std::ranges::any_of(SceneRuntime::FishMgr().FishList(), dying) ||
            std::ranges::any_of(SceneRuntime::FishMgr().BackFishList(), dying))
            return false;
        // Flying gold is asked for by seat, even where no player sits, since coins can outlast the
        // player who won them. The box belongs to the launcher and needs a player.
        for (const ClientSeatId seat : AllClientSeats) {
            ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat);
            if (SceneRuntime::EffectMgr().HaveFlyGold(seat) || (player && player->Launcher.Box().IsShowing()))
                return false;
        }
        return true;
    }

    // ASSERT_TRUE leaves only this function, so callers have to look at HasFailure themselves. The
    // comparison is counted before any seat is examined.
    void ExpectBalancesMatch(std::string_view when) {
        ++m_Comparisons;
        for (sandbox::Seat* seat : Table().Seats()) {
            const std::optional<ClientSeatId> shown = SceneRuntime::PlayerMgr().GetPlayer(seat->Player.Id());
            ASSERT_TRUE(shown) << seat->Player.role.NickName << " is not shown, " << when;
            EXPECT_EQ(PlayerRole::Instance().GetPlayerGlobelBySeat(shown.value()),
                      Table().Funds().Balance(seat->Player))
                << "seat " << int{seat->Number()} << (seat->Player.isBot ? " (a bot)" : "") << ", " << when
                << "\nafter:" << m_Story;
        }
    }

    // Plays for a while, and compares whenever the table happens to be quiet.
    void Play(f32 seconds) {
        // Only the pauses count as played time. Some acts run the game for seconds of their own,
        // so a round of 25 s usually lasts longer.
        for (f32 played = 0; played < seconds && !HasFailure();) {
            const f32 pause = std::uniform_real_distribution<f32>(0.2f, 1.5f)(m_Dice);
            // Fifty frames to a second, with the fraction cut off: a pause of 1.25 s gives 62
            // frames. The balances are compared after each quiet frame, so a wrong payment is
            // noticed close to the act that caused it.
            for (int frame = 0; frame < static_cast<int>(pause * 50); ++frame) {
                game.RunFrames();
                if (NothingUnderWay())
                    ExpectBalancesMatch("in play");
                if (HasFailure())
                    return;
            }
            played += pause;
            Act();
        }
    }

    // No more catches, until all that was caught has been paid.
    void Calm(std::string_view when) {
        Tell("calm");
        // The bots go on shooting during the wait, and new catches could keep the table from ever
        // settling. Fair luck returns only after the comparison.
        Tables().Controls.Catches = sandbox::Luck::NeverCatch;
        game.RunUntil([&] { return NothingUnderWay(); }, "the table to calm down", CalmPatience);
        ExpectBalancesMatch(when);
        Tables().Controls.Catches = sandbox::Luck::Fair;
    }

    // The tick count is in milliseconds, so 12340 is written as "12.34".
    void Tell(std::string_view what) { m_Story += fmt::format("\n {:.2f} {}", Utility::GetTickCount() / 1000.0, what); }

    void Act() {
        // The numbers serve as weights out of 14: three for a skill, three for a boss, one each
        // for cases 4 to 7, and the remaining four (8, 9, 12 and 13) for a plain shot.
        switch (Index(14)) {
            case 0:
            case 1:
            case 2:
                return CastAnySkill();
            case 3:
            case 10:
            case 11:
                return CatchABoss();
            case 4:
                return KillFishAtTheirEnd();
            case 5:
                return HoldCommands();
            case 6:
                Tell("a wave");
                return sandbox::Tides::Clear(Table(), sandbox::Tides::Sweep{static_cast<u8>(Index(3))});
            case 7:
                return ComeOrGo();
            default:
                return Shoot();
        }
    }

    void CastAnySkill() {
        std::vector<sandbox::Seat*> seats = Table().Seats();
        // Index stays below its argument, so Count itself is never cast.
        const auto skill = Skill{static_cast<u8>(Index(static_cast<size_t>(Skill::Count)))};
        sandbox::Seat& caster = *Pick(seats);
        Tell(fmt::format("seat {} casts {}", caster.Number(), static_cast<int>(skill)));
        game.Server().Get<sandbox::Skills>().Cast(Table(), caster, skill);
    }

    void Shoot() {
        // Index must not be called with 0, so an empty sea ends the act before a fish is drawn.
        const std::span<sandbox::LiveFish> fish = Table().Fish().All();
        if (fish.empty())
            return;
        NetCmdBullet request;
        request.Degree = AimAt(MySeat().Anchor(), fish[Index(fish.size())].Spot());
        Table().Fire(MySeat(), request);
    }

    // The sandbox books the catch at once, and tells the table in the way that a skill does.
    void KillWithASkill(sandbox::Seat& seat, const std::vector<u16>& ids) {
        sandbox::Catch caught;
        // Ids that the table no longer knows are skipped, which lets callers pass ids taken from
        // the client's list. The gold is the kind's value times the seat's bet: a value of 20 at a
        // bet of 100 books 2000.
        for (const u16 id : ids)
            if (const sandbox::LiveFish* fish = Table().Fish().Find(id))
                caught.push_back({.Id = id, .Kind = &fish->Kind(), .Gold = fish->Kind().Value * Table().BetOf(seat)});
        const bool tornado = Chance(0.5);
        Tell(fmt::format("seat {} kills {} fish with {}", seat.Number(), caught.size(),
                         tornado ? "a tornado" : "lightning"));
        // Kill hands the catch back with the reward ids that the message must carry, so the
        // message can be built only inside this callback. Both kinds are filled with the same
        // entries, and the coin tossed above decides which one is sent.
        Table().Kill(seat, caught, [&](const sandbox::Catch& fish) {
            NetCmdSkillTornado storm;
            NetCmdSkillLighting lightning;
            storm.Seat = lightning.Seat = seat.Number();
            for (const sandbox::CaughtFish& one : fish) {
                // Index(255) yields 0 to 254, so the time of death lies between 1 and 255: it fits
                // a u8 and is never zero.
                const NetFishDeadTime entry{.FishID = one.Id,
                                            .DeadTime = static_cast<u8>(Index(255) + 1),
                                            .nReward = one.RewardId,
                                            .Gold = static_cast<u32>(one.Gold)};
                storm.fishID.push_back(entry);
                lightning.FishID.push_back(entry);
            }
            if (tornado)
                Table().Broadcast(storm);
            else
                Table().Broadcast(lightning);
        });
    }

    // One boss, or two of a kind for one seat, now and then while the client is too busy to show them.
    void CatchABoss() {
        std::vector<sandbox::Seat*> seats = Table().Seats();
        sandbox::Seat& winner = *Pick(seats);
        const u8 type = Bosses[Index(Bosses.size())];
        const int count = Chance(0.3) ? 2 : 1;
        Tell(fmt::format("{} of boss {}", count, type));
        std::vector<u16> bosses;
        bosses.reserve(count);
        for (int i = 0; i < count; ++i)
            bosses.push_back(Table().PlaceFish(type).Id());
        // Gives the new bosses a moment to reach the client before they are killed.
        game.RunFor(0.3f);
        const bool busy = Chance(0.4);
        if (busy)
            SceneRuntime::SceneLogic()->AddStartCount();
        // The kill comes after the client has been put on hold, so its message has to wait for the
        // 3.2 s below. The hold is released under the same flag that took it, which keeps the
        // count even.
        KillWithASkill(winner, bosses);
        if (busy) {
            Tell("commands held");
            game.RunFor(3.2f);
            SceneRuntime::SceneLogic()->SubStartCount();
        }
    }

    // Fish so near the end of their path that they leave it while they die.
    void KillFishAtTheirEnd() {
        std::vector<u16> ids;
        // Taken from the client's list, since it is the client's fish that should run out of path.
        // At a FishTime of 1 the path is over, and fish already caught are left out so that they
        // are not killed twice.
        for (const Fish* fish : SceneRuntime::FishMgr().FishList())
            if (fish && !fish->Catched() && fish->FishTime() > 0.93f && fish->FishTime() < 1)
                ids.push_back(fish->FishID());
        std::vector<sandbox::Seat*> seats = Table().Seats();
        if (!ids.empty())
            KillWithASkill(*Pick(seats), ids);
    }

    // The client is busy while the line goes on delivering, as on a slow phone, so what arrives meanwhile is late.
    void HoldCommands() {
        Tell("commands held");
        SceneRuntime::SceneLogic()->AddStartCount();
        // The length is drawn anew each time, so the commands waiting at the release differ in
        // age.
        game.RunFor(std::uniform_real_distribution<f32>(2.5f, 3.6f)(m_Dice));
        SceneRuntime::SceneLogic()->SubStartCount();
    }

    void ComeOrGo() {
        const bool seated = Tables().TableOf(m_Neighbour.Me()) != nullptr;
        switch (Index(4)) {
            case 0:
                Tell(seated ? "the neighbour leaves" : "the neighbour comes");
                if (seated)
                    return Tables().Leave(m_Neighbour.Me());
                // Asks for more than one free seat, so that at least one is still free after the
                // neighbour has joined.
                if (Table().FreeSeats().size() > 1)
                    Tables().Join(m_Neighbour.Me(), Table());
                return;
            case 1:
                Tell("the neighbour blows the horn");
                // SeatOf is dereferenced in the call, so the horn needs a neighbour who is seated.
                if (seated)
                    game.Server().Get<sandbox::Skills>().Cast(Table(), *Table().SeatOf(m_Neighbour.Me()),
                                                              Skill::BossHorn);
                return;
            case 2:
                // A stall long enough to rebuild the table.
                Tell("a stall");
                // Moves the clock in a single jump with no frames in between, unlike RunFor, which
                // then lets the client react.
                game.Time().Advance(5500);
                return game.RunFor(1);
            default:
                Tell("I leave and sit down again");
                LeaveTable(game);
                return SitDown();
        }
    }

    // Members are built in this order: the neighbour needs the game's server, so it must stay
    // below `game`, and it is destroyed before it.
    std::mt19937_64 m_Dice;
    // The client's shared generator and the sandbox's dice get the test's seed as well; otherwise
    // a failing seed could not be replayed. The lambda needs no capture because GetParam is
    // static.
    Game game{{.Prepare = [](Game& game) {
        Random::Shared().Seed(GetParam());
        game.Server().Dice().Seed(GetParam());
    }}};
    sandbox::Peer m_Neighbour{game.Server()};
    int m_Comparisons = 0;
    std::string m_Story;
};

TEST_P(GoldOnce, EverySeatIsPaidExactlyWhatTheSandboxBooked) {
    SitDown();
    for (f32 played = 0; played < PlaySeconds && !HasFailure(); played += CalmEvery) {
        Play(CalmEvery);
        Calm("after a calm");
    }
    // The four calms account for four comparisons, so more than four means that the table was also
    // found quiet at least once in the middle of play.
    EXPECT_GT(m_Comparisons, 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldOnce, testing::Values(1u, 2u, 3u));

}  // namespace
