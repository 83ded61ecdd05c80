// The cold: the freezing cannon's shots, and Deep Freeze, which stops the whole sea for a while.
#include "core/render/moving_pictures.h"
#include "core/scene_obj_mgr.h"
#include "engine/render/picture_mesh.h"
#include "sandbox/features/skills/skills.h"
#include "scene/fish/fish.h"
#include "scene_skills/scene_effect_mgr.h"
#include "scene_skills/skills/skill_states.h"
#include "sea/aim.h"
#include "tests/scene/scene_test.h"

namespace {

// The same number goes to the sandbox in ChangeCannon and is compared with the client's
// LauncherType.
constexpr u8 FreezingCannon = 3;
constexpr u8 OrcaKing = 99;  // A boss that no cold can stop.

// The tests look at both sides of the game: `table` and the helpers built on it read the sandbox,
// while Scene(), Sea() and MyGold() give the client's view. Ids tie a fish on one side to its twin
// on the other.
class Cold : public SceneTest {
protected:
    sandbox::Account& Player() { return game.Server().Player(); }
    sandbox::Seat& MySeat() { return *table.SeatOf(Player()); }
    i64 ServerGold() { return table.Funds().Balance(Player()); }
    void Luck(sandbox::Luck luck) { game.Server().Get<sandbox::Tables>().Controls.Catches = luck; }

    // The sandbox changes the cannon first and the client follows later. Without the wait, a shot
    // could still leave from the old cannon.
    void TakeTheFreezingCannon() {
        table.ChangeCannon(MySeat(), {FreezingCannon, true});
        game.RunUntil([] { return Seats().MySelf()->Launcher.LauncherType() == FreezingCannon; }, "the new cannon");
    }
    // Aims at the spot where the sandbox has the fish, which the client's picture may trail. The
    // result of Find is dereferenced, so the fish must still be at the table.
    void ShootAt(u16 fishId) {
        Scene().LaunchBullet(AimAt(SceneRuntime::MyClientSeat(), table.Fish().Find(fishId)->Spot()), i16{0}, i16{0});
    }
    Ref<Fish> Swimming(u8 type) {
        const u16 id = table.PlaceFish(type, sandbox::Table::Motion::Swimming).Id();
        game.RunUntil([&] { return Sea().FindFishByID(id) != nullptr; }, "the fish to show");
        return Sea().FindFishByID(id);
    }

    // Ice is light that a texture adds to the fish's own picture.
    static bool IsIcedOver(Fish& fish) {
        // Both conditions must hold: the shader that adds the texture, and a blend above 0.3. A
        // fish that keeps the shader while its ice has faded to 0.3 or less counts as thawed.
        const Ref<PictureMesh> skin = fish.Body().Model()->GetInChildren<PictureMesh>();
        return skin->Paint.Shading == SceneEffectMgr::FishAddTexShader && skin->Paint.BlendFactor > 0.3f;
    }
    // True only if no layer is stopped, so a false result means that at least one is. none_of is
    // also true for an empty list, hence the check that there are layers at all.
    static bool SceneryScrolls() {
        const auto layers = SceneObjMgr::Instance().SceneBackground()->GetAllInChildren<MoveTexture>();
        EXPECT_FALSE(layers.empty());
        return std::ranges::none_of(layers, [](const Ref<MoveTexture>& layer) { return layer->IsStop; });
    }

    sandbox::Table& table = SitAtTable(game);
};

TEST_F(Cold, AFreezingShotIcesItsCatchShattersItAndPaysOnce) {
    TakeTheFreezingCannon();
    Luck(sandbox::Luck::AlwaysCatch);
    const Ref<Fish> fish = Place();
    const i64 before = MyGold();
    ShootAt(fish->FishID());
    game.RunUntil([&] { return fish->Catched(); }, "the catch");
    EXPECT_FALSE(Bullets().HaveBullet(SceneRuntime::MyClientSeat()));  // Taken away at once.
    const Vec3 caughtAt = fish->Position();
    game.RunFor(0.2f);
    EXPECT_TRUE(IsIcedOver(*fish));
    EXPECT_EQ(fish->Position(), caughtAt);
    game.RunUntilShown("skill3");  // The ice bursts.
    game.RunFor(3);
    // The handle is const and never reassigned here; it turns false by itself once the fish is
    // gone.
    EXPECT_FALSE(fish);
    EXPECT_GT(MyGold(), before);
    // The check above would also pass if the catch were paid twice; equality with the sandbox's
    // balance rules that out.
    EXPECT_EQ(MyGold(), ServerGold());
}

TEST_F(Cold, AFreezingHitChillsAFishForAWhileOnBothSides) {
    TakeTheFreezingCannon();
    Luck(sandbox::Luck::NeverCatch);
    const Ref<Fish> fish = Swimming(Turtle);
    const f32 usualSpeed = fish->Speed();
    // Measures the straight line that the sandbox's fish covers in 0.4 s. Each call runs the game
    // for that long, so the first must come before the shot, and the second uses up part of the
    // chill.
    const auto serverStep = [&] {
        const Vec2 from = table.Fish().Find(fish->FishID())->Spot();
        game.RunFor(0.4f);
        return glm::distance(from, table.Fish().Find(fish->FishID())->Spot());
    };
    const f32 usualStep = serverStep();
    ShootAt(fish->FishID());
    game.RunUntil([&] { return fish->Speed() < usualSpeed; }, "the chill");
    // The wait above ends at the first drop in speed. The ice and the deeper slowdown are checked
    // 0.3 s later.
    game.RunFor(0.3f);
    EXPECT_TRUE(IsIcedOver(*fish));
    EXPECT_LT(fish->Speed(), usualSpeed * 0.5f);
    EXPECT_LT(serverStep(), usualStep * 0.5f);  // The sandbox's fish is slowed too.
    EXPECT_FALSE(fish->Catched());
    // With the 0.3 s and the 0.4 s of serverStep, about 3.7 s have passed since the chill began to
    // show.
    game.RunFor(3);
    EXPECT_NEAR(fish->Speed(), usualSpeed, 0.001f);
    EXPECT_FALSE(IsIcedOver(*fish));
    EXPECT_EQ(MyGold(), ServerGold());
}

TEST_F(Cold, AFreezingCatchThatComesLateIsPaidWithNoShow) {
    TakeTheFreezingCannon();
    Luck(sandbox::Luck::AlwaysCatch);
    const Ref<Fish> fish = Place();
    // Holds the client's handling of commands until the matching SubStartCount; the two calls must
    // stay paired.
    Scene().AddStartCount();  // The client is too busy to handle anything for a while.
    ShootAt(fish->FishID());
    // Counts what the sandbox has sent, because the client, being held, shows no sign of the catch
    // yet.
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_BULLET_REDUCTION) > 0; }, "the catch");
    game.RunFor(3.1f);
    Scene().SubStartCount();
    // A tenth of a second is far too short for the usual show, so a fish that is gone by now was
    // removed without one.
    game.RunFor(0.1f);
    EXPECT_FALSE(fish);
    EXPECT_FALSE(game.IsShown("skill3"));
    EXPECT_EQ(MyGold(), ServerGold());
}

TEST_F(Cold, DeepFreezeStopsTheSeaAndItsSceneryButNoBigBossAndPaysNothing) {
    const Ref<Fish> turtle = Swimming(Turtle);
    const Ref<Fish> orca = Swimming(OrcaKing);
    const i64 before = MyGold();
    game.Server().Get<sandbox::Skills>().Cast(table, MySeat(), sandbox::Skill::DeepFreeze);
    game.RunUntilShown("skill2");  // Snow and creeping ice.
    EXPECT_FALSE(SceneryScrolls());
    // Lets the cold settle before the positions are noted, since the turtle's are later compared
    // for exact equality.
    game.RunFor(0.5f);

    const Vec3 turtleAt = turtle->Position(), orcaAt = orca->Position();
    const Vec2 serverTurtle = table.Fish().Find(turtle->FishID())->Spot();
    game.RunFor(3);
    EXPECT_EQ(turtle->Position(), turtleAt);
    EXPECT_EQ(table.Fish().Find(turtle->FishID())->Spot(), serverTurtle);
    EXPECT_TRUE(IsIcedOver(*turtle));
    EXPECT_NE(orca->Position(), orcaAt);
    EXPECT_FALSE(IsIcedOver(*orca));
    EXPECT_FALSE(turtle->Catched());

    // Adds up to 10.5 s since the snow appeared: 0.5 before the positions were noted, 3 while they
    // were compared, and these 7.
    game.RunFor(7);  // The skill's time is up.
    EXPECT_TRUE(SceneryScrolls());
    EXPECT_NE(turtle->Position(), turtleAt);
    EXPECT_EQ(MyGold(), before);
    EXPECT_EQ(MyGold(), ServerGold());
}

TEST_F(Cold, LeavingInADeepFreezeLetsTheSceneryMoveAgain) {
    game.Server().Get<sandbox::Skills>().Cast(table, MySeat(), sandbox::Skill::DeepFreeze);
    game.RunFor(1);
    EXPECT_FALSE(SceneryScrolls());
    LeaveTable(game);
    // The returned table is ignored, and the fixture's `table` still refers to the one from the
    // first sitting, so nothing after this line uses it.
    SitAtTable(game);
    EXPECT_TRUE(SceneryScrolls());
}

}  // namespace
