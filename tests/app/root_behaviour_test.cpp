#include "core/global_hall_ui_mgr.h"
#include "core/runtime_info.h"
#include "core/scene_main.h"
#include "engine/os/device.h"
#include "global_ui/exit_windows.h"
#include "global_ui/settings_wnd.h"
#include "tests/rig/start_up.h"

namespace {

TEST(RootBehaviour, StartsThroughTheSplashAndRunsItsThreeClocks) {
    Game game({.Settings = {{"splash.pictures", "bg/SplashTex logo"}, {"splash.fade_seconds", "1"}}});
    game.Press(Key::Escape);
    game.RunFor(3.8f);
    EXPECT_TRUE(game.IsShown("bg/SplashTex"));
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("bg/SplashTex"));
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    EXPECT_FALSE(game.IsOpen(UIExitWnd::WindowPath)) << "the back key counted during the splash";

    // Static, since the member functions of a local struct cannot use the enclosing function's
    // automatic variables; ticks below is static so that its lambda needs no capture.
    static std::vector<f32> frames;
    static std::vector<f32> slowSteps;
    struct Counter : ILogic {
        void Update(f32 delta) override { frames.push_back(delta); }
        void UpdateInvTime(f32 delta) override { slowSteps.push_back(delta); }
    };
    LogicManager::Instance().ActiveLogic(std::make_shared<LogicRuntimeData>(LogicRuntimeData{
        std::make_unique<Counter>(), std::make_unique<ILogicUI>(), ResType::HallRes, LogicType::LOGIC_HALL}));
    // One of the 91 frames brings no Update. The other 90 make 1.8 s, which the slow clock hands
    // over as ten steps of nine frames, 9 × 0.02 = 0.18 s each.
    game.RunFrames(91);
    EXPECT_THAT(frames, testing::AllOf(testing::SizeIs(90), testing::Each(testing::FloatEq(0.02f))));
    EXPECT_THAT(slowSteps, testing::AllOf(testing::SizeIs(10), testing::Each(testing::FloatNear(0.18f, 1e-4f))));

    static std::vector<f32> ticks;
    GlobalHallUIMgr::UpdateWindows = [](f32 delta) { ticks.push_back(delta); };
    // The windows' clock ticks every third frame: 30 frames give ten ticks of 3 × 0.02 = 0.06 s.
    game.RunFrames(30);
    EXPECT_THAT(ticks, testing::AllOf(testing::SizeIs(10), testing::Each(testing::FloatNear(0.06f, 1e-4f))));
}

TEST(RootBehaviour, StartsInSpiteOfADamagedTokenFile) {
    Game game({.Prepare = [](Game&) {
        RuntimeInfo::GlobalInit();
        // Saved through RuntimeInfo itself, so the bytes lie where the client looks for its token.
        RuntimeInfo::SaveLocalFile(RuntimeInfo::GetAccessTokenInformation(), Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1});
    }});
    RunUntilStage(game, LogicType::LOGIC_LOGON);
}

TEST(RootBehaviour, AVibrationWaitsUntilItIsSwitchedOn) {
    Game game;
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    SettingsWnd::Settings.Shock = 0;
    // The time left must not run down while the setting is off, or nothing would remain for the
    // second half. Once on, 0.19 s at 0.02 s a frame is 9.5 frames, so the tenth frame still
    // vibrates.
    SceneMain::PhoneShockTime = 0.19f;
    game.RunFor(1);
    EXPECT_EQ(Device::VibrationCount(), 0u);
    SettingsWnd::Settings.Shock = 1;
    game.RunFor(1);
    EXPECT_EQ(Device::VibrationCount(), 10u);
}

}  // namespace
