/*
 * Checks how paths are sampled and walked, how events and slow-downs hold a fish back, and how a
 * CRPath passes its control points. Most tests build a straight path by hand, start a
 * PathController on it with ResetController, and read position, speed or time after Update.
 * Expected values follow from the path's round numbers: ten samples make ten seconds at speed 1.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/utility.h"
#include "sea/cr_path.h"
#include "sea/path_controller.h"

namespace {

// Ten samples 30 apart along x. At speed 1 a fish covers one a second, so its x is 30 times the seconds walked.
PathLinearInterpolator StraightPath() {
    PathLinearInterpolator path;
    for (int i = 0; i < 10; ++i)
        path.m_SplineDataList.push_back({.pos = Vec3(30 * i, 0, 0)});
    // The length counts ten steps of 30 although the last sample is at 270, so times beyond 0.9
    // stay on that sample.
    path.m_SampleMaxDistance = 300;
    return path;
}

PathLinearInterpolator PathWithEvent(LinearNodeData node, size_t sample = 2) {
    PathLinearInterpolator path = StraightPath();
    // The node sits at index 1 behind an empty one, and only the chosen sample points to it. With
    // the default sample 2 the fish gets there after two seconds.
    path.m_NodeList = {{}, node};
    path.m_SplineDataList[sample].nodeIdx = 1;
    path.m_HasPathEvent = true;
    return path;
}

f32 SecondsWalked(const PathController& walker) {
    // Time runs from 0 to 1 over the whole path, which takes ten seconds at speed 1.
    return walker.Time() * 10;
}

TEST(PathSampling, ClampsEveryTime) {
    const PathLinearInterpolator path = StraightPath();
    constexpr f32 Infinity = std::numeric_limits<f32>::infinity();
    // Time 0.25 falls at sample 2.5, hence 75. Infinity must end on the last sample and NaN on the
    // first, since neither can become an index.
    const std::pair<f32, f32> cases[] = {{0, 0},  {0.25f, 75},     {0.9f, 270}, {1.7f, 270},
                                         {-3, 0}, {Infinity, 270}, {NAN, 0}};
    for (const auto& [time, x] : cases)
        EXPECT_FLOAT_EQ(path.GetPos(time).x, x) << time;
    EXPECT_EQ(PathLinearInterpolator().GetPosRotTimeScaling(0.5f).pos, Vec3());
}

TEST(PathSampling, TrailingFishStartLater) {
    // The fish is 60 behind a front at x = 10, on a path 300 long: (-50 - 10) / 300 = -0.2. A path
    // without length gives 0 instead of dividing by it.
    EXPECT_NEAR(Utility::GetPathTimeByDist(10, -50, StraightPath()), -0.2f, 1e-4f);
    EXPECT_EQ(Utility::GetPathTimeByDist(10, -50, PathLinearInterpolator()), 0);
}

TEST(PathController, WaitsForItsStartThenFollowsTheSpeedProfile) {
    PathLinearInterpolator path = StraightPath();
    for (SplineSampleData& sample : path.m_SplineDataList)
        sample.timeScaling = 2;
    PathController walker;
    // A start of -0.1 is one second of waiting, which the doubled speed does not shorten. After
    // 0.9 s the fish still waits; the next update spends 0.1 s waiting and 1 s moving at 60 a
    // second.
    walker.ResetController(path, 1, -0.1f, 0);
    EXPECT_FALSE(walker.Update(0.9f));
    EXPECT_TRUE(walker.Update(1.1f));
    EXPECT_NEAR(walker.Position().x, 60, 1);
}

TEST(PathController, EventsHoldTheFish) {
    using enum PathEventType;
    struct Case {
        const char* what;
        LinearNodeData node;
        f32 laughTime;
        f32 held;
    };
    // A stay counts in milliseconds, a laugh in repeats of its clip: 2 times 0.8 s holds for 1.6
    // s. Without a clip length, or for an attack, the fish is not held.
    const Case cases[] = {{"stay", {EVENT_STAY, 1500}, 0, 1.5f},
                          {"empty stay", {EVENT_STAY, 0}, 0, 0},
                          {"laugh", {EVENT_LAUGH, 2}, 0.8f, 1.6f},
                          {"laugh without a clip", {EVENT_LAUGH, 2}, 0, 0},
                          {"attack", {EVENT_ATTACK, 2}, 0.8f, 0}};
    for (const Case& c : cases) {
        const PathLinearInterpolator path = PathWithEvent(c.node);
        PathController walker;
        walker.ResetController(path, 1, 0, c.laughTime);
        // One long update crosses the whole event, so the time left after the hold must still be
        // walked: 4.5 s in the first case.
        walker.Update(6);
        EXPECT_NEAR(SecondsWalked(walker), 6 - c.held, 0.002f) << c.what;
        EXPECT_FLOAT_EQ(walker.PathEvent().LengthOf(c.node), c.held) << c.what;
    }
}

TEST(PathController, ALaughTellsTheFishWhenItStartsAndEnds) {
    const PathLinearInterpolator path = PathWithEvent({PathEventType::EVENT_LAUGH, 1});
    PathController walker;
    walker.ResetController(path, 1, 0, 1);
    // The laugh lasts from second 2 to second 3. This update ends inside it and reports its start,
    // the next changes nothing and returns false, and the last passes its end.
    EXPECT_TRUE(walker.Update(2.5f));
    EXPECT_EQ(walker.CtrlEvent(), ControllerEvent::EVENT_ACTIVE_LAUGH);
    EXPECT_FALSE(walker.Update(0.02f));
    walker.Update(0.6f);
    EXPECT_EQ(walker.CtrlEvent(), ControllerEvent::EVENT_DEACTIVE_LAUGH);
}

TEST(PathController, EventsCanBeSwitchedOffAndMissingNodesArePassed) {
    PathLinearInterpolator path = PathWithEvent({PathEventType::EVENT_STAY, 9000});
    PathController walker;
    walker.ResetController(path, 1, 0, 0);
    walker.Update(3);
    // One second of the nine has been held by now. Switching events off drops the rest, so four
    // seconds of updates give three walked.
    walker.PathEvent().Reset(0, false);
    walker.Update(1);
    EXPECT_NEAR(SecondsWalked(walker), 3, 0.05f);

    // The sample still points to node 1, which no longer exists; the fish must pass it without
    // stopping.
    path.m_NodeList.clear();
    walker.ResetController(path, 1, 0, 0);
    walker.Update(4);
    EXPECT_NEAR(SecondsWalked(walker), 4, 0.002f);
}

TEST(PathController, APathWithoutLengthEndsAtOnce) {
    const PathLinearInterpolator path;
    PathController walker;
    walker.ResetController(path, 1, 0, 0);
    walker.Update(0.02f);
    // Dividing by the zero length would give infinity or NaN, so the time must be finite as well
    // as past the end.
    EXPECT_TRUE(walker.Time() >= 1 && std::isfinite(walker.Time()));
}

TEST(SlowDown, EasesHoldsRecoversAndCanBeResumed) {
    const PathLinearInterpolator path = StraightPath();
    // The factor eases from 1 to 0.5 in one second, holds for two and recovers in one. At 0.5 s
    // and 3.5 s it is halfway, 0.75, and after 4 s it is gone.
    const std::pair<f32, f32> factors[] = {{0.5f, 0.75f}, {2, 0.5f}, {3.5f, 0.75f}, {4.1f, 1}};
    for (const auto& [seconds, factor] : factors) {
        PathController whole;
        whole.ResetController(path, 1, 0, 0);
        PathController resumed = whole;
        whole.TimeController().AddSkillTimeScaling(ReductionData{0.5f, 1, 2, 1}, FISH_DELAY_TYPE::DELAY_SKILL);
        whole.Update(seconds);
        // This walker joins late: it is told how much of the slow-down has already passed, and
        // must reach the same speed as the one that lived through it.
        resumed.TimeController().AddSkillTimeScaling(0.5f, {1, 2, 1}, FISH_DELAY_TYPE::DELAY_SKILL, seconds - 0.01f);
        resumed.Update(0.01f);
        EXPECT_NEAR(whole.CurrentSpeed() * 10, factor, 0.001f) << seconds;
        EXPECT_NEAR(resumed.CurrentSpeed() * 10, factor, 0.001f) << seconds;
        EXPECT_EQ(whole.TimeController().HasDelay(), seconds < 4);
    }
}

TEST(SlowDown, TintRisesHoldsAndFalls) {
    const std::pair<f32, f32> levels[] = {{0.25f, 0.5f}, {0.5f, 1}, {1.5f, 1}, {1.75f, 0.5f}, {9, 0}};
    for (const auto& [time, level] : levels)
        EXPECT_FLOAT_EQ(TintLevel(time, 0.5f, 1, 0.5f), level) << time;
    // The hold ends exactly here and the fall takes no time, so the level must be 0 and not the
    // result of 0 / 0.
    EXPECT_EQ(TintLevel(3, 1, 2, 0), 0);
}

TEST(CRPath, PassesItsControlPointsAndSpeedsUp) {
    const Vec3 startControl(3, 4, 0), endControl(9, 8, 0), end(9, 4, 0);
    CRPath steady({}, startControl, end, endControl);  // Its legs are 5, 6 and 4 long.
    steady.SetPathAcceleration(0);
    // Each control point is reached after another 5 seconds, whatever the length of its leg. The
    // third step stops just short of the end, and the last one overshoots and must stay there.
    EXPECT_LT(glm::distance(steady.Update(5), startControl), 0.001f);
    EXPECT_LT(glm::distance(steady.Update(5), endControl), 0.001f);
    EXPECT_LT(glm::distance(steady.Update(4.999f), end), 0.01f);
    EXPECT_LT(glm::distance(steady.Update(1), end), 0.01f);
    EXPECT_TRUE(steady.Finished());

    CRPath growing({}, startControl, end, endControl);
    for (int frame = 0; frame < 50; ++frame)
        growing.Update(0.02f);
    // The speed grows with each update by its share of a second, and the growth compounds: 1.02 to
    // the 50th power is 2.69.
    EXPECT_NEAR(growing.Speed(), 2.69f, 0.01f);
    EXPECT_TRUE(CRPath(end, end, end, end).Finished());
}

}  // namespace
