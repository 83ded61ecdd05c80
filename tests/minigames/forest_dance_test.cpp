// The animal betting wheel: its lamps, and spins that must end exactly on the game's result.
#include <cmath>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "minigames/forest_dance/game_forest_dance_wnd.h"
#include "tests/support/stepped_engine.h"

namespace {

constexpr f32 Frame = 0.02f;

// Brings a turn into the range from 0 to 360: -45 becomes 315. Adding 360 first matters because
// fmod keeps the sign of its argument. A turn just short of full, such as 359.97, counts as 0,
// since it would otherwise seem far from 0.01.
f32 Degrees(f32 turn) {
    const f32 reduced = std::fmod(turn + 360, 360.0f);
    return reduced > 359.95f ? 0 : reduced;
}

class ForestDanceTest : public testing::Test {
protected:
    ForestDanceTest() {
        Resources::MountBuiltIn();
        wheel.InitObj();
        wheel.Init();
    }
    ~ForestDanceTest() override { wheel.ShutDown(); }

    // The lowest byte of each colour stands for it: 0 to 3 are red, 4 to 7 yellow, and 8 and above
    // green.
    const Material& Red() const { return wheel.DatetoMaterial(0); }
    const Material& Yellow() const { return wheel.DatetoMaterial(4); }
    const Material& Green() const { return wheel.DatetoMaterial(8); }

    int SpinToTheEnd(u32 result, f32 dt = Frame) {
        wheel.BeginRotate(result);
        int frames = 0;
        // The cap turns a spin that never ends into a failed check instead of a test that hangs.
        while (wheel.IsSpinning() && frames < 100000) {
            wheel.Update(dt);
            ++frames;
        }
        return frames;
    }

    // Declared before the wheel, so it is built first and is still there while the wheel is
    // destroyed.
    SteppedEngine engine;
    GameForestDanceWnd wheel;
};

TEST_F(ForestDanceTest, LayoutBytesPaintTheLampsAgainstTheirNumbering) {
    ASSERT_TRUE(wheel.m_BaseWndObject);
    const struct {
        u8 byte;
        const Material* colour;
    } colours[] = {{0, &Red()}, {3, &Red()}, {4, &Yellow()}, {7, &Yellow()}, {8, &Green()}, {255, &Green()}};
    for (const auto& c : colours)
        EXPECT_EQ(&wheel.DatetoMaterial(c.byte), c.colour) << int(c.byte);

    // Entry i paints lamp (24 - i) % 24: entry 1 goes to lamp 23, entry 23 to lamp 1, and entry 0
    // stays at lamp 0.
    std::array<u8, 24> layout{};
    layout.fill(8);
    layout[0] = 3;   // Lamp 0.
    layout[1] = 4;   // Lamp 23.
    layout[23] = 0;  // Lamp 1.
    wheel.SetTableAreaDate(layout, false);
    EXPECT_EQ(wheel.QueuedPaints(), 0u);
    EXPECT_EQ(wheel.LampMaterial(0), &Red());
    EXPECT_EQ(wheel.LampMaterial(23), &Yellow());
    EXPECT_EQ(wheel.LampMaterial(1), &Red());
    EXPECT_EQ(wheel.LampMaterial(12), &Green());
}

TEST_F(ForestDanceTest, AnAnimatedPaintingLightsALampEveryThirdFrame) {
    // All zeros, so every lamp is to turn from green to red.
    const std::array<u8, 24> layout{};
    std::array<u8, 24> green{};
    green.fill(8);
    wheel.SetTableAreaDate(green, false);
    wheel.SetTableAreaDate(layout, true);
    std::vector<int> paintedAt;
    for (int frame = 1; frame <= 8; ++frame) {
        wheel.Update(Frame);
        // The size of the list makes each lamp count once and in the order 0, 23, 22. Lamps lit in
        // the same frame would give equal numbers and fail the comparison.
        if (wheel.LampMaterial(0) == &Red() && paintedAt.empty())
            paintedAt.push_back(frame);
        if (wheel.LampMaterial(23) == &Red() && paintedAt.size() == 1)
            paintedAt.push_back(frame);
        if (wheel.LampMaterial(22) == &Red() && paintedAt.size() == 2)
            paintedAt.push_back(frame);
    }
    EXPECT_THAT(paintedAt, testing::ElementsAre(1, 4, 7));
    // Its turn would come in frame 10, after the eight that ran.
    EXPECT_EQ(wheel.LampMaterial(21), &Green());
}

TEST_F(ForestDanceTest, ALayoutLongerThanTheLampsPaintsOnlyTheLamps) {
    std::array<u8, 30> layout{};
    layout.fill(4);
    wheel.SetTableAreaDate(layout, true);
    EXPECT_EQ(wheel.QueuedPaints(), 24u);
    // Painting at once also throws away the 24 paints still queued.
    wheel.SetTableAreaDate(layout, false);
    EXPECT_EQ(wheel.QueuedPaints(), 0u);
    for (size_t lamp = 0; lamp < 24; ++lamp)
        EXPECT_EQ(wheel.LampMaterial(lamp), &Yellow()) << lamp;
}

TEST_F(ForestDanceTest, ASpinStopsPointerAndRingOnTheResult) {
    const struct {
        u8 position;
        u8 animal;
        f32 dt;
    } spins[] = {{0, 0, Frame}, {2, 5, Frame}, {23, 0, Frame}, {7, 7, 1 / 60.0f}, {12, 3, 0.5f}};
    // The wheel is not reset between spins, so each starts where the last one ended. The step of
    // half a second checks that coarse frames do not carry it past the result.
    for (const auto& spin : spins) {
        SCOPED_TRACE(testing::Message() << int(spin.position) << " " << int(spin.animal) << " " << spin.dt);
        // The position goes above the low byte and the animal into it: 2 and 5 give 517. With 15
        // degrees to a lamp the pointer then ends at 30 and the ring at 15 * (2 - 5) = -45, which
        // is 315.
        const int frames = SpinToTheEnd(static_cast<u32>(spin.position) << 8 | spin.animal, spin.dt);
        EXPECT_TRUE(wheel.HasStopped());
        EXPECT_GT(frames, 2);
        EXPECT_NEAR(Degrees(wheel.PointerTurn()), Degrees(15.0f * spin.position), 0.05f);
        EXPECT_NEAR(Degrees(wheel.RingTurn()), Degrees(15.0f * (spin.position - spin.animal)), 0.05f);
        // The animal that won stands under the pointer.
        EXPECT_NEAR(Degrees(wheel.RingTurn() + 15.0f * spin.animal), Degrees(wheel.PointerTurn()), 0.05f);
    }
}

TEST_F(ForestDanceTest, PlacingAtOnceEndsWhereASpinFromRestEnds) {
    wheel.SetBegin(2 << 8 | 5);
    EXPECT_NEAR(Degrees(wheel.PointerTurn()), 30, 0.05f);
    EXPECT_NEAR(Degrees(wheel.RingTurn()), 315, 0.05f);
}

TEST_F(ForestDanceTest, TheEndOpensTheBetAreaAndBringsTheCameraForward) {
    const Ref<Animator> area = wheel.m_BaseWndObject->Child(1)->Child(2)->Get<Animator>();
    const Ref<Animator> camera = wheel.m_BaseWndObject->Child(2)->Get<Animator>();
    wheel.BeginRotate(4 << 8 | 1);
    wheel.Update(Frame);
    EXPECT_FALSE(area->GetBool("isAreaOpen"));
    SpinToTheEnd(4 << 8 | 1);
    // SpinToTheEnd returns as soon as the spin is over, so one more frame is run before the
    // animators are read.
    wheel.Update(Frame);
    EXPECT_TRUE(area->GetBool("isAreaOpen"));
    EXPECT_FALSE(area->GetBool("isAreaClose"));
    EXPECT_TRUE(camera->GetBool("isCameraFront"));
    EXPECT_FALSE(camera->GetBool("isCameraBack"));
}

TEST_F(ForestDanceTest, AResultThatCouldNeverStopIsIgnored) {
    // Tries the limit from both sides: position 72 is refused and 71 is taken. The refused one
    // comes first, while no other spin is running.
    wheel.BeginRotate(72 << 8);
    EXPECT_FALSE(wheel.IsSpinning());
    wheel.BeginRotate(71 << 8);
    EXPECT_TRUE(wheel.IsSpinning());
}

TEST_F(ForestDanceTest, NothingMovesOnceTheViewIsGone) {
    wheel.BeginRotate(3 << 8);
    wheel.Update(Frame);
    const Ref<Node> root = wheel.m_BaseWndObject;
    wheel.ShutDown();
    // The reference held here turns empty as well, so ShutDown destroys the node itself and does
    // not just let go of it. The calls that follow must cope without a view.
    EXPECT_FALSE(root);
    wheel.Update(Frame);
    wheel.BeginRotate(5 << 8);
    wheel.SetBegin(5 << 8);
    wheel.SetTableAreaDate(std::array<u8, 24>{}, false);
    EXPECT_EQ(wheel.LampMaterial(0), nullptr);
}

}  // namespace
