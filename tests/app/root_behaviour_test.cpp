#include "tests/rig/start_up.h"

namespace {

TEST(RootBehaviour, StartsThroughTheSplashAndRunsTheFrameAndTheSlowClock) {
    Game game({.Settings = {{"splash.pictures", "bg/SplashTex logo"}, {"splash.fade_seconds", "1"}}});
    game.RunFor(3.9f);
    EXPECT_TRUE(game.IsShown("bg/SplashTex"));
    game.RunFor(0.4f);
    EXPECT_FALSE(game.IsShown("bg/SplashTex"));
    RunUntilStage(game, LogicType::LOGIC_LOGON);

    static std::vector<f32> frames;
    static std::vector<f32> slowSteps;
    struct Counter : ILogic {
        void Update(f32 delta) override { frames.push_back(delta); }
        void UpdateInvTime(f32 delta) override { slowSteps.push_back(delta); }
    };
    LogicManager::Instance().ActiveLogic(std::make_shared<LogicRuntimeData>(LogicRuntimeData{
        std::make_unique<Counter>(), std::make_unique<ILogicUI>(), ResType::HallRes, LogicType::LOGIC_HALL}));
    game.RunFrames(91);
    EXPECT_THAT(frames, testing::AllOf(testing::SizeIs(90), testing::Each(testing::FloatEq(0.02f))));
    EXPECT_THAT(slowSteps, testing::AllOf(testing::SizeIs(10), testing::Each(testing::FloatNear(0.18f, 1e-4f))));
}

}  // namespace
