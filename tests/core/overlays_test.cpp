/*
 * Runs the whole game up to its logon screen and checks what is laid over it: loaded windows, the
 * hint dialog, the wait box and tips, the level-up panel, the loading view and blocking messages.
 * The tests ask the managers for an overlay, let game time pass, and then read the widgets, the
 * pixels or the words that callbacks left in a shared list. Loading and closing take frames, so
 * the number of frames or seconds between two calls is part of what is tested.
 */
#include "base/files.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/native_interface.h"
#include "core/spend_guard.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "engine/frame_time.h"
#include "engine/os/device.h"
#include "tests/rig/cover.h"
#include "tests/rig/start_up.h"
#include "tests/support/expected_errors.h"
#include "ui/ui_root.h"
#include "ui/widgets/widget.h"

namespace {

using testing::ElementsAre;

// The game is declared first, so it exists before the two managers are fetched, and it is
// destroyed after them. The constructor then runs it to the logon stage, where each test begins.
class Overlays : public testing::Test {
protected:
    Overlays() { RunUntilStage(game, LogicType::LOGIC_LOGON); }

    // Makes a callback that adds its word to heard whatever arguments it is called with. It is
    // bound to Forever(), so nothing cancels it, and it holds this: it must not be called once the
    // fixture is gone.
    template <class... Args>
    Callback<void(Args...)> Note(std::string word) {
        return {Forever(), [this, word](Args...) { heard.push_back(word); }};
    }

    Game game;
    GlobalHallUIMgr& ui = GlobalHallUIMgr::Instance();
    WindowsManager& windows = WindowsManager::Instance();
    std::vector<std::string> heard;
};

constexpr std::string_view SomeWindow = "ExtraRes/UI/BlockingMessage";

TEST_F(Overlays, AWindowLoadsOnceAndAnswersEveryOpenerThatStillExists) {
    Lifetime gone;
    windows.OpenWindow(SomeWindow, Note<Node&>("first"));
    windows.OpenWindow(SomeWindow, {gone, [this](Node&) { heard.emplace_back("gone"); }});
    windows.OpenWindow(SomeWindow, Note<Node&>("second"));
    // Destroying a window that is still loading does not call off the load: both openers that
    // remain are answered below.
    windows.DestroyWindow(SomeWindow);
    // Cancelled before the load ends, this opener is passed over while the others keep their
    // order.
    gone.Cancel();
    const Ref<Node> window = game.RunUntilOpen(SomeWindow);
    EXPECT_THAT(heard, ElementsAre("first", "second"));

    // A common window is only hidden when destroyed. The next opening shows the same node at once,
    // with no frame run in between.
    windows.SetCommonWindow(SomeWindow);
    windows.DestroyWindow(SomeWindow);
    EXPECT_FALSE(windows.IsOpenState(SomeWindow));
    windows.OpenWindow(SomeWindow);
    EXPECT_TRUE(window->IsActive());
}

TEST_F(Overlays, AWindowClosedByItsOpenerOrByItselfOpensAgainAndADiscardedOneNeverAppears) {
    // The opener closes the window from within its own callback, while the manager is still
    // answering it. The next opening must load it anew.
    windows.OpenWindow(SomeWindow, {Forever(), [this](Node&) { windows.DestroyWindow(SomeWindow); }});
    game.RunFrames(5);
    windows.OpenWindow(SomeWindow);
    // Here the window destroys itself without telling the manager, which must not take it for open
    // afterwards.
    game.RunUntilOpen(SomeWindow)->Destroy();
    windows.OpenWindow(SomeWindow);
    game.RunUntilOpen(SomeWindow);

    windows.DestroyWindow(SomeWindow);
    windows.OpenWindow(SomeWindow);
    // Unlike DestroyWindow, this does call off a load under way, so the window does not appear in
    // the frames that follow.
    windows.DiscardWindow(SomeWindow);
    game.RunFrames(5);
    EXPECT_FALSE(game.IsOpen(SomeWindow));
}

TEST_F(Overlays, TheDialogAnswersOnlyItsLatestCallerWhoMayAskAgain) {
    UICommonHintWnd& hint = ui.GetHintWnd();
    hint.SetHint("", "Old?", {.Clicked = Note("old")}, {});
    // The answer asks again from within the click that would close the dialog, so closing must not
    // take the new text away with it.
    hint.SetHintWithToggle("", "New?", {.Clicked = {Forever(), [&] { hint.SetHint("Done."); }}}, {});
    EXPECT_EQ(game.Text("RightBtn"), "Cancel");
    game.Tap("UICommonHintWnd/LeftBtn");
    EXPECT_EQ(game.Text("ContextLabel"), "Done.");
    EXPECT_FALSE(game.IsShown("TogPrompt"));
    // A hint without answers has one button in the middle in place of the left and right ones.
    game.Tap("CenterBtn");
    EXPECT_FALSE(hint.IsShown());
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Overlays, TheDialogIsAsHighAsItsTextNeedsWithItsButtonsAndTitleOnItsEdges) {
    UICommonHintWnd& hint = ui.GetHintWnd();
    const auto rect = [&](std::string_view path) { return game.Find(path)->Get<Widget>()->WorldRect(); };
    // Two entries for each text, without and with the toggle: 0 and 1 for the short one, 2 and 3
    // for three lines, 4 and 5 for the longest.
    std::vector<f32> heights;
    const std::string many(600, 'w');
    for (const std::string& text : {std::string("Sure?"), std::string("One line.\nTwo lines.\nThree lines."), many}) {
        for (const bool toggle : {false, true}) {
            if (toggle)
                hint.SetHintWithToggle("", text, {}, {});
            else
                hint.SetHint("", text, {}, {});
            game.RunFor(0.5f);
            const Rect frame = rect("UICommonHintWnd/Frame");
            heights.push_back(frame.height);
            for (const char* inside : {"LeftBtn", "RightBtn"})
                EXPECT_TRUE(frame.Contains(rect(std::string("UICommonHintWnd/") + inside))) << inside << " " << text;
            EXPECT_GT(rect("UICommonHintWnd/LeftBtn").y + rect("UICommonHintWnd/LeftBtn").height, frame.y) << text;
            const Rect title = rect("UICommonHintWnd/Title");
            // World y grows upwards, so this sum is the frame's top edge, and the title is centred
            // on it to within a quarter of its own height.
            EXPECT_NEAR(title.Center().y, frame.y + frame.height, title.height / 4) << text;
            if (toggle) {
                EXPECT_FALSE(rect("UICommonHintWnd/TogPrompt").Overlaps(rect("UICommonHintWnd/LeftBtn"))) << text;
            }
        }
    }
    // A short text in the least frame, more lines in a higher one, and no frame beyond the most.
    EXPECT_LT(heights[0], heights[2]);
    EXPECT_LE(heights[0], heights[1]);
    // Both have reached the greatest height, so the toggle can add nothing more.
    EXPECT_EQ(heights[4], heights[5]);
    EXPECT_GT(heights[4], heights[2]);
}

// What lies behind a dialog fades: the logo's marlin and the swimming fish keep no strong colour beside its frame.
TEST_F(Overlays, BehindTheDialogNothingKeepsItsColour) {
    constexpr int StrongColour = 56;  // Between the brightest and the darkest channel of a pixel.
    // The widest gap between a pixel's channels, in steps of 255, over the columns from fromX up
    // to but not including toX. Any grey gives 0, however bright; channels of 200, 150 and 100
    // give 100.
    const auto strongest = [](const Image& picture, int fromX, int toX) {
        int most = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                const Color c = picture.Pixel(x, y);
                most = std::max(most, int(255 * (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}))));
            }
        }
        return most;
    };
    game.RunFor(4);
    // Without strong colours to begin with, the checks below would pass even if nothing faded.
    ASSERT_GT(strongest(game.Screenshot(), 0, 1280), 2 * StrongColour) << "The logon screen has strong colours.";
    ui.GetHintWnd().SetHint("", "Sure?", {}, {});
    game.RunFor(0.5f);
    const Image picture = game.Screenshot();
    const Rect frame = game.Find("UICommonHintWnd/Frame")->Get<Widget>()->WorldRect();
    const Camera& camera = UiRoot::Instance->GetCamera();
    // The frame is measured in world units and the picture in pixels, so its corners go through
    // the UI camera first.
    const Vec3 left = camera.WorldToScreen(Vec3(frame.Min(), 0));
    const Vec3 right = camera.WorldToScreen(Vec3(frame.Max(), 0));
    // Four pixels are left out on each side, so that the frame's own edge is not counted as
    // background.
    EXPECT_LE(strongest(picture, 0, int(left.x) - 4), StrongColour);
    EXPECT_LE(strongest(picture, int(right.x) + 4, picture.Width()), StrongColour);
}

TEST_F(Overlays, TheWaitBoxSparesQuickAnswersAndGivesWayToATip) {
    ui.ShowWaitLoad("Quick", 1);
    game.RunFor(0.1f);
    EXPECT_FALSE(game.IsShown("Load/Wait"));
    ui.CloseWaitLoad();
    // Runs past the box's 1 second: once closed, it must not time out and leave a tip.
    game.RunFor(2);
    EXPECT_EQ(ui.SysTipsUI().ShownTip(), "");

    ui.ShowWaitLoad("Slow", 1, "Too slow");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Load/Wait"), "Slow");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Load/Wait"));
    EXPECT_EQ(ui.SysTipsUI().ShownTip(), "Too slow");
    game.RunFor(2);
    EXPECT_EQ(ui.SysTipsUI().ShownTip(), "");
}

// The wait box and the guards count whole milliseconds of the one clock. Armed at 7.7 s, the box, the guard that
// waits with it and the guard that settles after its answer each end in the frame that reaches their time, after a
// stall as after a steady run: as seconds, 8.7 - 7.7 falls short of 1, and they stood a frame longer.
TEST_F(Overlays, TimeOutsEndInTheFrameThatReachesThem) {
    constexpr i64 ArmedAtMs = 7700;
    ASSERT_LT(FrameTime::RealNowMs(), ArmedAtMs - Game::FrameMs);
    // Stops one frame short, so that the next frame lands on 7700 exactly. Advance can only go
    // forward, hence the check before it.
    game.Time().Advance(ArmedAtMs - Game::FrameMs - FrameTime::RealNowMs());
    game.RunFrames();
    ASSERT_EQ(FrameTime::RealNowMs(), ArmedAtMs);

    const ExpectedErrors errors{"A test's purchase had no answer in 1 s"};
    SpendGuard waiting{"A test's purchase"}, settling{"A test's claim"};
    ui.ShowWaitLoad("Waiting", 1, "Too slow", true);
    waiting.Arm(UntilReply().WithWait());
    settling.ArmForSettleTime();
    // The next frame again lands on the guard's last millisecond. The other guard and the box have
    // a full second from the same start and must still stand.
    game.Time().Advance(FrameTime::Milliseconds(SpendGuard::SettleSeconds) - Game::FrameMs);
    game.RunFrames();
    EXPECT_FALSE(settling.IsArmed());
    EXPECT_TRUE(waiting.IsArmed());
    EXPECT_TRUE(ui.SysTipsUI().IsWaiting());

    game.Time().Advance(ArmedAtMs + 1000 - Game::FrameMs - FrameTime::RealNowMs());
    game.RunFrames();
    EXPECT_FALSE(waiting.IsArmed());
    EXPECT_FALSE(ui.SysTipsUI().IsWaiting());
    EXPECT_EQ(ui.SysTipsUI().ShownTip(), "Too slow");
}

TEST_F(Overlays, TheLevelUpPanelClosesByItselfUnlessATipTakesItsCountdown) {
    ui.ShowToUpgrade(3, 1, 0);
    EXPECT_EQ(game.Text("ToUpgrade/level"), "3");
    game.RunFor(1.2f);
    EXPECT_FALSE(game.IsShown("ToUpgrade"));

    ui.ShowToUpgrade(4, 1, 0);
    // The tip takes over the countdown, so the panel outlasts its own second and has to be closed
    // by a tap.
    ui.ShowSystemTipsUI("Hello", 0.5f);
    game.RunFor(3);
    game.Tap("ToUpgrade/Break/point");
    EXPECT_FALSE(game.IsShown("ToUpgrade"));
}

TEST_F(Overlays, NothingOfTheScreenBehindTheLevelUpPanelReads) {
    // The logon screen's left edge, away from the rays and the sparkles.
    const f32 before = ColumnContrast(game.Screenshot(), 1.0f / 16);
    ui.ShowToUpgrade(12, 5, 0);
    game.RunFor(1);
    EXPECT_LT(ColumnContrast(game.Screenshot(), 1.0f / 16), before * 0.01f);
}

TEST(Capture, CallsBackOnceThePictureIsThere) {
    Game game({.Draw = true});
    // Stays empty until the callback comes, so a call made before the file exists gives false and
    // is told apart from no call at all.
    std::optional<bool> wasThere;
    GameTools::SaveScreenImage("shot.png", Forever(),
                               [&] { wasThere = FileExists(Device::DataFolder() / "shot.png"); });
    game.RunUntil([&] { return wasThere.has_value(); });
    EXPECT_EQ(wasThere, true);
}

TEST_F(Overlays, TheLoadingViewStaysUntilItsBarIsFull) {
    GlobalLoading::ShowLoading("Wait");
    // Closing at once is only noted: the view is still up after 1.1 seconds and goes when its bar
    // is full, before 1.4.
    GlobalLoading::CloseLoading();
    game.RunFor(1.1f);
    EXPECT_TRUE(GlobalLoading::IsUp());
    game.RunFor(0.3f);
    EXPECT_FALSE(GlobalLoading::IsUp());

    GlobalLoading::ShowLoading();
    game.RunFor(2);
    // After two seconds the bar is already full, so closing takes effect without another frame.
    GlobalLoading::CloseLoading();
    EXPECT_FALSE(GlobalLoading::IsUp());
}

TEST_F(Overlays, BlockingMessagesComeOneAtATimeAndTheFatalOneQuits) {
    NativeInterface::ShowMsg("cmd_error", 0, false, true);
    NativeInterface::ShowMsgAndExit("res_load_err", 202);
    game.RunFrames(3);
    // The fatal message is already waiting, but its code may not show until the first one is
    // dismissed.
    EXPECT_FALSE(game.ShowsText("ErrCode"));
    game.Tap("Dismiss");
    game.RunFrames(3);
    EXPECT_TRUE(game.ShowsText(" ErrCode:202"));
    EXPECT_FALSE(Engine::IsQuitRequested());
    game.Tap("Dismiss");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

}  // namespace
