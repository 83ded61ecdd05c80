#include "engine/routine.h"

#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "engine/scene/node.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public testing::Test, protected SteppedEngine {
protected:
    // Notes the number of frames since the test began.
    void Mark() { m_Marks.push_back(static_cast<int>(FrameTime::Count() - m_FirstFrame)); }

    Routine MarkAfterEach(std::vector<std::function<Wait()>> waits) {
        for (const auto& wait : waits) {
            co_await wait();
            Mark();
        }
    }
    Routine MarkForEver([[maybe_unused]] std::shared_ptr<int> held = {}) {
        for (;;) {
            Mark();
            co_await NextFrame();
        }
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine Call(Routine callee) {
        co_await callee;
        Mark();
    }
    Routine Join(RoutineHandle other) {
        co_await other;
        Mark();
    }
    Routine CallMany() {
        for (int i = 0; i < 50'000; ++i)
            co_await MarkAfterEach({});
        Mark();
    }

    Component& m_Owner = Node::Create("owner")->Add<Component>();
    std::vector<int> m_Marks;
    u64 m_FirstFrame = FrameTime::Count();
};

}  // namespace

TEST_F(RoutineTest, EachWaitLastsAsLongAsItShould) {
    m_Owner.StartRoutine(
        MarkAfterEach({NextFrame, EndOfFrame, EndOfFrame, [] { return Seconds(0); }, [] { return Seconds(0.1f); }}));
    RunFrames(20);
    EXPECT_THAT(m_Marks, ElementsAre(1, 1, 2, 3, 8));
}

TEST_F(RoutineTest, OnlyRealSecondsSeeAStall) {
    m_Owner.StartRoutine(MarkAfterEach({[] { return RealSeconds(1); }}));
    m_Owner.StartRoutine(MarkAfterEach({[] { return Seconds(1); }}));
    GetClock().Advance(10'000);
    RunFrames(50);
    EXPECT_THAT(m_Marks, ElementsAre(1, 35));
}

TEST_F(RoutineTest, ItStartsAtOnceGoesOnWhileHiddenAndEndsWithItsOwner) {
    auto held = std::make_shared<int>();
    const RoutineHandle run = m_Owner.StartRoutine(Call(MarkForEver(held)));
    m_Owner.GetNode().SetActive(false);
    RunFrames();
    m_Owner.GetNode().Destroy();
    EXPECT_FALSE(run.IsRunning());
    RunFrames(3);
    EXPECT_THAT(m_Marks, ElementsAre(0, 1));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AnErrorEndsItsCallersButNotThoseWhoOnlyWait) {
    const ExpectedErrors errors{"broken"};
    m_Owner.StartRoutine(Join(m_Owner.StartRoutine(Call(Fail()))));
    RunFrames(3);
    EXPECT_THAT(m_Marks, ElementsAre(1));
}

TEST_F(RoutineTest, CallsThatDoNotWaitCostNoFramesAndNoStack) {
    m_Owner.StartRoutine(CallMany());
    EXPECT_THAT(m_Marks, ElementsAre(0));
}

TEST_F(RoutineTest, TimersKeepTheBeatAndAreCancelledApartFromRoutines) {
    m_Owner.Every(
        0.05f, [this] { Mark(); }, 0.1f);
    m_Owner.After(0.02f, [this] { Mark(); }).Stop();
    m_Owner.StartRoutine(MarkAfterEach({[] { return Seconds(1); }}));
    RunFrames(15);
    m_Owner.CancelTimers();
    RunFrames(50);
    EXPECT_THAT(m_Marks, ElementsAre(5, 8, 10, 13, 15, 50));
}

TEST_F(RoutineTest, TellsWhenTheSoonestTimedWaitOfThoseStartedSinceEnds) {
    const f64 start = FrameTime::Now();
    m_Owner.StartRoutine(MarkAfterEach({[] { return Seconds(3); }}));
    const u64 later = Routines::Started();
    EXPECT_FALSE(Routines::SoonestTimedWake(later));
    RoutineHandle timer = m_Owner.After(2, [this] { Mark(); });
    m_Owner.StartRoutine(MarkAfterEach({[] { return RealSeconds(1); }, NextFrame}));
    m_Owner.StartRoutine(MarkForEver());
    EXPECT_NEAR(*Routines::SoonestTimedWake(later), start + 1, 1e-9);
    EXPECT_NEAR(*Routines::SoonestTimedWake(later - 1), start + 1, 1e-9);
    RunFrames(51);  // The real-time wait has ended, and the next frame is no timed wait.
    EXPECT_NEAR(*Routines::SoonestTimedWake(later), start + 2, 1e-9);
    timer.Stop();
    EXPECT_FALSE(Routines::SoonestTimedWake(later));
    EXPECT_NEAR(*Routines::SoonestTimedWake(later - 1), start + 3, 1e-9);
}
