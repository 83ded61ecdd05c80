/*
 * Plays catches, tints, waves, chest packages and speech bubbles on fish at a table, and checks
 * what is left when the fish is gone. The fixture seats the player, then a test puts its own fish
 * in the sea and moves time on by frames, by seconds or by updating one fish directly. Effects
 * reach a fish as options given to AddOpt, and a catch travels inside its option as a shared
 * record. A Ref turns false once its fish is destroyed, so ids and models are read before that.
 */
#include <atomic>

#include "base/const_value.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "engine/render/picture_mesh.h"
#include "net/protocol/make_command.h"
#include "scene/fish/fish_opts.h"
#include "scene/fish/fish_spack.h"
#include "scene/fish/path_manager.h"
#include "scene/seats/scene_player_mgr.h"
#include "tests/scene/scene_test.h"
#include "ui/widgets/sprite.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime defines this and calls the first function at allocations, the second at
// frees. It needs C linkage to be found by the linker, and other builds have no such symbol.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

constexpr i64 Prize = 700;
constexpr u8 GoldenShark = 100;

class Fishes : public SceneTest {
protected:
    // The base class has already built the game when this body runs, so a test starts with the
    // player seated.
    Fishes() { SitAtTable(game); }

    // Returns a reference into the model's own mesh, not a copy, so a later call shows what the
    // fish's updates have changed.
    static const Material& PaintOf(Fish& fish) { return fish.Body().Model()->GetInChildren<PictureMesh>()->Paint; }
    // Fills just the third number. With 9 the option is still running when a case interrupts it
    // after three frames; with 0.5 it runs out by itself.
    static std::shared_ptr<IFishOpt> Freeze(f32 seconds) {
        return std::make_shared<FishOptReduction>(0.0f, ReductionData{0, 0, seconds, 0});
    }
};

// Runs one catch per case: the option gets the record, acts for three frames, is interrupted or
// left alone, and the fish must then go. The record and the gold together show which of the three
// ways of paying was taken, and that no second one was.
TEST_F(Fishes, ACatchIsPaidExactlyOnceHoweverItsOptionEnds) {
    // A factory, because SetDeadData writes a case's own delay and record into the option; a
    // shared object would carry one case's catch into the next.
    const auto clip = [] { return std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true); };
    const auto tornado = [] {
        const PathLinearInterpolator& path = PathManager::Instance().LongJuanFeng().at(0);
        return std::make_shared<FishOptPath>(path, 90.0f, 90.0f, 15.0f, 0.5f, Vec3(0, 0, 1000), true);
    };
    const auto nothing = [](Fish&) {};
    const auto clear = [](Fish& fish) { fish.ClearOpt(); };
    // Reported means the record's DeadNum reaches 1 and no gold has come by the interruption.
    // Credited means the 700 arrive directly and DeadNum stays 0. Never means neither happens.
    enum Paid { Reported, Credited, Never };
    const struct {
        const char* What;
        std::shared_ptr<IFishOpt> Option;
        f32 Delay;
        bool WithClip;
        std::function<void(Fish&)> Interrupt;
        Paid Outcome;
    } cases[] = {
        {"death clip", clip(), 0, false, nothing, Reported},
        {"freeze, then the clip", Freeze(0.5f), 0, true, nothing, Reported},
        {"tornado", tornado(), 0, false, nothing, Reported},
        {"clip cut short", clip(), 0, false, clear, Reported},
        {"freeze cut short", Freeze(9), 0, false, clear, Reported},
        {"freeze with clip cut short", Freeze(9), 0, true, clear, Reported},
        {"tornado cut short", tornado(), 0, false, clear, Credited},
        {"dropped while waiting", clip(), 9, false, clear, Credited},
        {"path ends first", clip(), 9, false, [](Fish& fish) { fish.SetFishTime(1); }, Credited},
        {"sea cleared", clip(), 9, false, [](Fish&) { Sea().ClearAllFish(false); }, Credited},
        {"table rebuilt", clip(), 9, false, [](Fish&) { SceneRuntime::RefreshScene(); }, Never},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        const Ref<Fish> fish = Place();
        const auto record = std::make_shared<CatchedData>();
        record->GoldNum = Prize;
        const i64 before = MyGold();
        // A delay of 9 is longer than the 8 allowed below for the fish to go, so in those cases
        // the interruption is what ends the wait.
        test.Option->SetDeadData(test.Delay, test.WithClip, record);
        fish->AddOpt(test.Option);
        game.RunFrames(3);
        test.Interrupt(*fish);
        // Read before the coins of a reported catch can land. Cases that expect no direct credit
        // are judged by this figure, while Credited cases use the balance after the fish has gone.
        const i64 creditedAtOnce = MyGold() - before;
        game.RunUntil([&] { return !fish; }, "the fish to go", 8);

        // Compared for equality, so a catch that is reported twice fails as well.
        EXPECT_EQ(record->DeadNum, test.Outcome == Reported ? 1 : 0);
        // A reported catch is paid later, by its coins.
        EXPECT_EQ(test.Outcome == Credited ? MyGold() - before : creditedAtOnce, test.Outcome == Credited ? Prize : 0);
        // Lets the coins of a reported catch land now; otherwise they would count in the next
        // case's difference.
        game.RunFor(4);
    }
}

TEST_F(Fishes, ATintRisesAndFallsAndThePoolForgetsIt) {
    Ref<Fish> fish = Place();
    const auto tint = std::make_shared<BlendData>();
    tint->Factor = 0.8f;
    tint->Duration1 = tint->Duration3 = 0.5f;
    tint->Duration2 = 1;
    fish->AddOpt(std::make_shared<FishOptReduction>(0.0f, ReductionData{0, 1, 2, 1}, 0.0f, tint));
    // The tint rises for 0.5, holds for 1 and falls for 0.5. The steps reach 0.25, halfway up, so
    // 0.8 / 2 = 0.4; then 1.0, inside the hold, so 0.8; then 1.75, halfway down, so 0.4 again.
    for (const auto& [step, level] : {std::pair{0.25f, 0.4f}, {0.75f, 0.8f}, {0.75f, 0.4f}}) {
        // The fish is updated directly, so its time moves by exactly these steps and not by the
        // game's frames.
        fish->Update(step);
        EXPECT_NEAR(PaintOf(*fish).BlendFactor, level, 0.001f);
    }

    const u16 id = fish->FishID();
    const Ref<Node> model = fish->Body().Model();
    // Destroyed in the middle of the fall, with the option still attached, so the model goes back
    // to the pool while it is tinted and slowed.
    Sea().DestroyFish(*fish);
    EXPECT_FALSE(fish);
    // The record of a fish can still be looked up by id after the fish has gone; an id that was
    // never used gives a record without a valid type.
    EXPECT_EQ(Sea().FindFish(id).FishType, Turtle);
    EXPECT_FALSE(Sea().FindFish(999).IsValidFishType());

    fish = Place();
    // The same node must come back, or the checks below would pass on a fresh model and prove
    // nothing about the pool.
    EXPECT_EQ(fish->Body().Model(), model);
    EXPECT_EQ(PaintOf(*fish).Shading, Shader::Simple);
    EXPECT_GT(fish->Body().ActionSpeed(), 0.5f);
    EXPECT_FALSE(fish->HasOpt());
}

TEST_F(Fishes, AWaveSparesBossesAndWashesTheRestAway) {
    const Ref<Fish> turtle = Place();
    const Ref<Fish> boss = Place(GoldenShark);
    // Moves the turtle out of the fish list into the back list, which the end of this test waits
    // to see empty. The boss stays where it was.
    Sea().BackupFishList(true);
    EXPECT_THAT(Sea().FishList(), testing::ElementsAre(boss.Get()));

    const auto wave = std::make_shared<GlobalEffectData>(nullptr, 0.0f, 5.0f);
    // The option shares the wave's data with the test, so writing Time below moves the wave on
    // without playing the seconds between.
    turtle->AddOpt(std::make_shared<FishOptTimer>(wave, PathManager::Instance().BoLang(), true));
    const Vec3 start = turtle->Position();
    game.RunFor(1);
    EXPECT_LT(glm::distance(turtle->Position(), start), 1);
    wave->Time = 2.7f;
    game.RunFor(0.5f);
    EXPECT_GT(turtle->Position().x, start.x + 50);
    game.RunUntil([] { return Sea().BackFishList().empty(); }, "the wave to pass", 5);
    EXPECT_TRUE(boss);
}

TEST_F(Fishes, ALeavingBoulderCrabFadesAndDropsItsRockForThatLifeOnly) {
    constexpr u8 BoulderCrab = 97;
    Ref<Fish> crab = Place(BoulderCrab);
    ASSERT_TRUE(crab->IsRandomFishBoss());
    EXPECT_TRUE(game.IsShown("shitou"));
    // The path ends at 1, so 0.995 leaves the crab just short of leaving, alive for the frames
    // that are checked.
    crab->SetFishTime(0.995f);
    game.RunFrames(3);
    EXPECT_FALSE(game.IsShown("shitou"));
    EXPECT_FALSE(game.IsShown("Effects"));
    EXPECT_LT(PaintOf(*crab).TransVal, 1);

    Sea().DestroyFish(*crab);
    // A new crab of the same type may get the model that just lost its rock and faded, so both
    // hidden parts must have been restored.
    crab = Place(BoulderCrab);
    EXPECT_TRUE(game.IsShown("shitou"));
    EXPECT_TRUE(game.IsShown("Effects"));
}

// Ids are 16 bits wide. A group that starts at 65534 gives its second fish 0, so 65535 is passed
// over.
TEST_F(Fishes, IdsWrapAround) {
    const std::vector<Ref<Fish>> school = Sea().LaunchGroup(0, 0, 65534, Utility::GetTickCount());
    ASSERT_GE(school.size(), 2u);
    EXPECT_EQ(Sea().FindFishByID(65534), school[0].Get());
    EXPECT_EQ(Sea().FindFishByID(0), school[1].Get());
}

TEST_F(Fishes, APackageReplacesTheLastAndGoesWithItsFish) {
    const Ref<Fish> fish = Place();
    for (const auto& [type, chest] : FishConfig::Instance().m_ChestInfo.ChestMap) {
        // Sends one chest type after another to the same fish without clearing between them.
        // Exactly one of the two displays may show each time, so a package that stayed from an
        // earlier round would fail.
        Push(game, MakeCommand<NetCmdFishPackage>(fish->FishID(), type));
        EXPECT_EQ(game.IsShown("Box0"), chest.ImmediateRewardid == 0);
        EXPECT_EQ(game.IsShown("FishHeadCard"), chest.ImmediateRewardid != 0);
    }
    Sea().DestroyFish(*fish);
    EXPECT_FALSE(game.IsShown("Box0") || game.IsShown("FishHeadCard"));
}

TEST_F(Fishes, FiveBubblesAtMostAndNoneOutlivesItsFish) {
    const Ref<Fish> fish = Place(2);
    // The raw string holds a backslash and an n as two characters; the text counted below has a
    // real line break, so the bubble converts it. The sixth bubble must not add to the five.
    for (int i = 0; i < 6; ++i)
        FishSpack::AddShowSpack(R"(Hello\nthere, and on)", 9, fish);
    game.RunFrames(3);
    EXPECT_EQ(std::ranges::count(game.Texts(), "Hello\nthere, and on"), 5);
    Sea().DestroyFish(*fish);
    // Another fish of the same type, so a bubble that still hung on a reused body would show up
    // here.
    Place(2);
    game.RunFrames();
    EXPECT_FALSE(game.ShowsText("Hello"));
}

// The seats and bars along the top and the buttons at the sides keep their words clear of bubbles: near the top a
// bubble hangs below its fish, with its tail on top, elsewhere above it, with its tail below, and near a side it moves
// in with its tail still towards the fish.
TEST_F(Fishes, ABubbleThatWouldRiseIntoTheTopBarsHangsBelowItsFish) {
    const Ref<Fish> fish = Place(2);
    FishSpack::AddShowSpack("Hello", 9, fish);
    game.RunFrames();
    FishSpack& layer = *WindowsManager::Instance().GetWindowConponent<FishSpack>(FishSpack::WindowPath);
    for (const f32 height : {0.0f, 0.95f}) {  // With the first bubble and the two below, the five that may show.
        // Placed by hand between two frames, as its path would take it there.
        fish->SetPosition(SceneRuntime::UIToWorld(Vec3(0, height, 0), fish->Position().z - ConstValue::NEAR_Z));
        layer.ShowSpack("Catch me if you dare!", 9, *fish);
        // The bubble added last is the last child of Item, so this picks the new one and not those
        // shown before.
        const Node& bubble = *layer.GetNode().Find("Item")->ChildSpan().back();
        const f32 fishY = SceneRuntime::WorldToUI(fish->Position()).y;
        ASSERT_NEAR(fishY, height, 0.01f);
        const Rect shape = bubble.Find<Sprite>("bg")->WorldRect();
        const bool below = height > 0.5f;
        EXPECT_EQ(shape.Max().y < fishY, below) << height;
        EXPECT_EQ(shape.Min().y > fishY, !below) << height;
        EXPECT_EQ(bubble.Find("TailTip")->WorldPosition().y > bubble.WorldPosition().y, below) << height;
        // One unit is 360 pixels, half of a 720 pixel screen. The limit is 1 - 80 / 360, about
        // 0.78, which keeps 80 pixels free at the top.
        EXPECT_LT(shape.Max().y, 1 - 80.0f / 360) << height << ": the bubble stays out of the top band";
    }
    // Half the screen's width in units of half its height, about 1.78. The fish is put 0.1 inside
    // it, and the bubble must keep 95 / 360, about 0.26, from either side.
    constexpr f32 Edge = 1280.0f / 720;
    for (const f32 side : {-1.0f, 1.0f}) {
        fish->SetPosition(
            SceneRuntime::UIToWorld(Vec3(side * (Edge - 0.1f), 0, 0), fish->Position().z - ConstValue::NEAR_Z));
        layer.ShowSpack("Catch me if you dare!", 9, *fish);
        const Node& bubble = *layer.GetNode().Find("Item")->ChildSpan().back();
        const Rect shape = bubble.Find<Sprite>("bg")->WorldRect();
        EXPECT_GT(shape.Min().x, -Edge + 95.0f / 360) << side;
        EXPECT_LT(shape.Max().x, Edge - 95.0f / 360) << side;
        // Multiplying by side lets one comparison serve both edges: on the left, -1 turns a tail
        // tip with the smaller x into a positive number.
        EXPECT_GT(side * (bubble.Find("TailTip")->WorldPosition().x - bubble.WorldPosition().x), 0) << side;
    }
}

// A seat's open card keeps its words clear of a fish's bubble: one that would stand on it moves off it.
TEST_F(Fishes, ABubbleStandsClearOfAnOpenSeatCard) {
    const Ref<Fish> fish = Place(2);
    FishSpack::AddShowSpack("Hello", 9, fish);
    SeatPanel& seat = SceneRuntime::PlayerMgr().MySelf()->Launcher;
    seat.SetInformationState(true);
    game.RunFrames();
    const std::optional<Rect> card = seat.OpenCard();
    ASSERT_TRUE(card);
    FishSpack& layer = *WindowsManager::Instance().GetWindowConponent<FishSpack>(FishSpack::WindowPath);
    // Placed by hand between two frames. A bubble stands a quarter of the screen's height above its fish: this one
    // would stand on the card's middle.
    const Vec2 under = card->Center() - Vec2(0, 0.25f);
    fish->SetPosition(SceneRuntime::UIToWorld(Vec3(under, 0), fish->Position().z - ConstValue::NEAR_Z));
    layer.ShowSpack("Watch the claws!", 9, *fish);
    const Node& bubble = *layer.GetNode().Find("Item")->ChildSpan().back();
    EXPECT_FALSE(bubble.Find<Sprite>("bg")->WorldRect().Overlaps(*card));
    seat.SetInformationState(false);
    EXPECT_FALSE(seat.OpenCard());
}

TEST_F(Fishes, ASteadyFrameAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    // Atomic, or the compiler would take it that malloc cannot change it.
    static thread_local std::atomic<int> allocations = 0;
    // Groups start 100 ids apart, so that a group does not take the ids of the one before.
    for (u16 id = 1; SceneRuntime::FishNum() < 300; id += 100)
        Sea().LaunchGroup(0, 0, id, Utility::GetTickCount());
    for (u8 id = 0; id < 100; ++id)
        Bullets().LaunchBullet({.Name = {SceneRuntime::MyClientSeat(), id}, .ReboundCount = 9});
    // Gives pools and containers time to grow to their working size before counting starts.
    game.RunFor(1);

    // The hooks are plain function pointers, so these lambdas cannot capture and the counter is
    // static. As it is also thread_local, allocations on other threads go to their own copies and
    // do not disturb the result.
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    for (int frame = 0; frame < 50; ++frame)
        Scene().Update(0.02f);
    EXPECT_EQ(allocations.load(), 0);
    // All bullets must still be flying, or the measured frames would have had less to do than
    // intended.
    EXPECT_EQ(Bullets().GetMyBulletCount(), 100);
    // An allocation made on purpose, to prove that a count of 0 did not come from hooks that were
    // never called.
    Node::Create("Probe");
    EXPECT_GT(allocations.load(), 0) << "the counter is deaf";
#else
    GTEST_SKIP() << "it counts with the address sanitizer";
#endif
}

}  // namespace
