/*
 * Rebuilds the fish from the commands that a player receives and measures how far they stray from
 * the server's own. A player sits down first, so that the commands describing the fish already
 * swimming wait in the inbox when the client's sea is made; from then on, each step of the table
 * is followed by one step of that sea. The tests join at awkward moments, under slowing fire and
 * around a boss's stops. Two more watch the variety and number of fish and the reuse of their ids.
 */
#include "sandbox/table/spawner.h"
#include "sea/near_plane.h"
#include "tests/sandbox/table/table_fixture.h"

namespace sandbox {
namespace {

// The fish as a client works them out from the commands alone.
class ClientSea {
public:
    ClientSea(const TableContext& context, Peer& peer, ServerSeatId seat)
        : m_Context(context), m_Peer(peer), m_Inverse(IsTopRow(seat)) {
        ReadCommands();
    }

    // Known fish move before the commands are read. The other way round, a fish launched in this
    // step would be moved by a whole step on top of its start.
    void Step() {
        for (auto& [id, fish] : m_Fish)
            fish.walker.Update(Feature::StepSeconds);
        ReadCommands();
    }

    // In units of the near plane, of about 20 pixels each.
    f32 WorstDisagreement(Table& table) const {
        f32 worst = 0;
        for (const LiveFish& truth : table.Fish().All()) {
            // A fish that the client was never told of makes this throw. Fish that the client
            // still keeps after the server dropped them are not compared, and with no fish left
            // the result is 0.
            const Fish& fish = m_Fish.at(truth.Id());
            const Vec2 seen = NearPlane::Project(fish.walker.WorldPosition(fish.offset));
            // Players in the top row see the sea upside down, so their y is turned back before
            // comparing.
            worst = std::max(worst, glm::distance(seen * Vec2(1, m_Inverse ? -1 : 1), truth.Spot()));
        }
        return worst;
    }

private:
    static constexpr f32 NetDelayTime = 0.01f;

    struct Fish {
        PathController walker;
        Vec3 offset;
    };

    void ReadCommands() {
        // The order of arrival matters: a slowing command looks up fish that an earlier launch
        // must have added.
        for (const CommandLog::Entry& entry : m_Peer.Inbox().Entries()) {
            if (const auto* group = entry.command->TryAs<NetCmdFish>())
                Launch(*group);
            else if (const auto* sync = entry.command->TryAs<NetCmdSyncFish>())
                Synchronise(*sync);
            else if (const auto* frost = entry.command->TryAs<NetCmdBulletReduction>())
                Freeze(*frost);
        }
        m_Peer.Inbox().Clear();
    }

    PathController& Start(u16 id, const FishLaunch& launch, f32 time) {
        const f32 laugh = m_Context.Paths.GetFishData(launch.FishIndex)->LengthOf(FishClipType::CLIP_CHAOFENG);
        // A reused id overwrites the old fish. References into the map stay valid when others are
        // added, so the walker can be returned.
        Fish& fish = m_Fish[id];
        fish.offset = launch.Offset;
        fish.walker.ResetController(*launch.Path, launch.Speed, time, laugh);
        fish.walker.Update(NetDelayTime);
        return fish.walker;
    }

    void Launch(const NetCmdFish& group) {
        u16 id = group.StartID;
        // The command carries just the first id. The rest follow by counting, so the plan must
        // list the fish in the server's order.
        for (const FishLaunch& launch : PlanLaunch(m_Context.Paths, group.GroupID, group.PathID, m_Inverse))
            Start(std::exchange(id, NextFishId(id)), launch, launch.StartTime);
    }

    void Synchronise(const NetCmdSyncFish& sync) {
        const auto launch = PlanFish(m_Context.Paths, {sync.GroupID, sync.PathGroup, sync.PathIdx}, m_Inverse);
        // The path begins at the time the fish has already swum, and the event's progress is set
        // after that. Times sent in milliseconds become seconds: 1500 gives 1.5.
        PathController& walker = Start(sync.FishID, launch.value(), sync.FishTime);
        walker.CheckCurrentEvent(sync.IsActiveEvent);
        walker.PathEvent().SetElapsedTime(sync.ElapsedTime / 1000.f);
        if (sync.DelayType == 0)
            return;
        const ReductionData slow =
            Utility::ReductionToFloat(sync.DelayScaling, sync.DelayDuration1, sync.DelayDuration2, sync.DelayDuration3);
        // Takes up a slowdown part of the way through, at the time it had reached on the server,
        // instead of starting it afresh.
        walker.TimeController().AddSkillTimeScaling(slow.Speed, {slow.Duration1, slow.Duration2, slow.Duration3},
                                                    FISH_DELAY_TYPE{sync.DelayType}, sync.DelayCurrentTime / 1000.f);
    }

    void Freeze(const NetCmdBulletReduction& frost) {
        for (const NetFishCatched& hit : frost.FishID) {
            // Only fish that were hit and not caught are slowed. How much comes from the shared
            // rules, since it is not read from the command.
            if (hit.CatchEvent == ToUnderlying(FishCatchEventType::CATCH_EVENT_ATTACK)) {
                m_Fish.at(hit.FishID)
                    .walker.TimeController()
                    .AddSkillTimeScaling(m_Context.Rules.Cannons[TableRules::FreezingCannon].SlowDown,
                                         FISH_DELAY_TYPE::DELAY_SKILL);
            }
        }
    }

    const TableContext& m_Context;
    Peer& m_Peer;
    bool m_Inverse;
    std::map<u16, Fish> m_Fish;
};

class SameSea : public TableFixture {
protected:
    // At about 20 pixels to a unit, 0.2 units make 4 pixels.
    static constexpr f32 FourPixels = 0.2f;

    // Runs the table with a new player watching from the top row, and gives how far their fish end up from the
    // server's.
    f32 DriftOfALateComer(
        Table& table, f32 seconds, const std::function<void()>& everyStep = [] {}) {
        Peer late(box);
        // The top row is forced, so that the mirrored view is tested as well.
        tables.Controls.NextSeat = ServerSeatId::TopLeft;
        Sit(late);
        ClientSea sea(table.Context(), late, SeatOf(late).Id);
        for (f32 time = 0; time < seconds; time += Feature::StepSeconds) {
            // Shots are fired before the table runs, so they belong to the step that the client
            // then follows.
            everyStep();
            Run(Feature::StepSeconds);
            sea.Step();
        }
        // Frees the seat for the next visitor. No time passes before the comparison, so the fish
        // are still where the last step left them.
        late.Send(CL_Cmd_LeaveTable());
        return sea.WorstDisagreement(table);
    }
};

TEST_F(SameSea, ALateComerSeesTheFishWhereTheyAreAlsoUnderFrostFire) {
    tables.Controls.Spawning = true;
    // No hit catches, so the shots slow the fish and leave them in the sea.
    tables.Controls.Catches = Luck::NeverCatch;
    Table& table = Sit(ann);
    ChooseCannon(ann, TableRules::FreezingCannon);
    int step = 0;
    const auto sprayFrost = [&] {
        if (++step % 10 == 0)
            FireAt(ann, {box.Dice().Range(-30.f, 30.f), 0});
    };
    // The second and third visitors can join while fish are already slowed, which tests taking up
    // a slowdown midway.
    for (int visit = 0; visit < 3; ++visit)
        EXPECT_LT(DriftOfALateComer(table, 4, sprayFrost), FourPixels);
    // Without enough slowing hits, the comparison above would prove nothing.
    EXPECT_GT(ann.Inbox().Count(CMD_BULLET_REDUCTION), 20u);
}

TEST_F(SameSea, ABossIsInStepWhetherOneJoinsBeforeDuringOrJustAfterItsStops) {
    Table& table = Sit(ann);
    const Spawner::Group boss = box.Get<Spawner>().GroupsOf(Spawner::Stream::Boss).at(0);
    const u16 id = table.Spawn(boss.Id, boss.Paths[0]);
    // Visits of 0.7 seconds follow one another until the boss is gone, so somebody joins in each
    // phase of its path. The assertion ends the loop at the first drift.
    while (table.Fish().Find(id))
        ASSERT_LT(DriftOfALateComer(table, 0.7f), FourPixels);
}

TEST_F(SameSea, StaysLivelyAndWithinWhatAJoiningClientCanQueue) {
    tables.Controls.Spawning = true;
    Table& table = Sit(ann);
    std::set<std::string> seen;
    // The table runs after each check, so the first check already expects a lively sea at the
    // moment of sitting down.
    for (int second = 0; second < 150; ++second, Run(1)) {
        const std::span<LiveFish> fish = table.Fish().All();
        EXPECT_GE(std::ranges::count_if(fish, &LiveFish::InView), 15) << second;
        EXPECT_LE(fish.size(), 150u) << second;
        for (const LiveFish& one : fish)
            seen.insert(one.Kind().Name);
    }
    EXPECT_GE(seen.size(), 24u);
    EXPECT_TRUE(seen.contains("Golden Shark"));
    EXPECT_FALSE(seen.contains("Sea Dragon"));
}

TEST_F(SameSea, FishIdsWrapWithoutEverBeingZero) {
    Shoal shoal(tables.Context().Paths, tables.Context().Rules);
    const FishLaunch launch = PlanLaunch(tables.Context().Paths, 0, 0, false).at(0);
    // Each fish is removed before the next is added, so the counter climbs through 65'529 ids with
    // one in use at a time. The group after them must begin at 1.
    for (int id = 1; id < 65530; ++id)
        shoal.Remove(shoal.Add(launch)->Id());
    EXPECT_EQ(shoal.Launch(0, 0), 1);
}

}  // namespace
}  // namespace sandbox
