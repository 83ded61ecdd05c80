// Every registered window, opened in each stage that it declares, must go with that stage: its window, its nodes and
// whatever it started. The windows are taken from the register, so a new one is tested by being declared.

#include "core/windows/window_lifetime.h"

#include <gtest/gtest.h>

#include "core/logic/logic_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"
#include "engine/scene/bindings.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "scene_hud/kb_ui.h"
#include "tests/minigames/slot_test.h"
#include "tests/rig/census.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"

namespace {

constexpr f32 SettlingSeconds = 3;

std::vector<const WindowClass*> LivingWith(LivesWith stage) {
    std::vector<const WindowClass*> windows;
    for (const WindowClass& window : WindowClasses::All()) {
        if (window.Lifetime.With & stage)
            windows.push_back(&window);
    }
    return windows;
}

// The fish of the sea come and go; the windows live under the UI's root.
Census TakeUICensus(Game& game) {
    game.RunFor(SettlingSeconds);
    return TakeCensus(*SceneObjMgr::Instance().UIRoot());
}

void KeepNodes(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    nodes.push_back(node);
    for (Node* child : node->ChildSpan())
        KeepNodes(child, nodes);
}

// Opens every window of the stage at once, as no player could, without what its opener would hand it; each must cope,
// and one that has nothing to show may close itself. Returns the nodes of those that stayed.
std::vector<Ref<Node>> OpenEveryWindow(Game& game, LivesWith stage) {
    const std::vector<const WindowClass*> windows = LivingWith(stage);
    EXPECT_FALSE(windows.empty());
    for (const WindowClass* window : windows)
        WindowsManager::Instance().OpenWindow(window->Path);
    game.RunFor(SettlingSeconds);
    std::vector<Ref<Node>> nodes;
    for (const WindowClass* window : windows) {
        if (const Ref<Node> root = WindowsManager::Instance().GetWindow(window->Path))
            KeepNodes(root, nodes);
    }
    EXPECT_FALSE(nodes.empty());
    return nodes;
}

// What lives with the stage that is up now may rightly be open again by the time that it is up.
LivesWith StageNow() {
    switch (LogicManager::Instance().ActiveLogicType()) {
        case LogicType::LOGIC_LOGON:
            return LivesWith::Logon;
        case LogicType::LOGIC_HALL:
            return LivesWith::Hall | LivesWith::HallPage;
        case LogicType::LOGIC_SCENE:
            return LivesWith::Table;
        case LogicType::LOGIC_SHZ:
            return LivesWith::MiniGame;
        default:
            return LivesWith::Run;
    }
}

void ExpectAllGone(LivesWith stage, const std::vector<Ref<Node>>& nodes) {
    const std::vector<std::string> known = WindowsManager::Instance().KnownWindows();
    for (const WindowClass* window : LivingWith(stage)) {
        if (window->Lifetime.With & StageNow())
            continue;
        EXPECT_FALSE(WindowsManager::Instance().GetWindow(window->Path)) << window->Name << " outlived its stage";
        EXPECT_FALSE(std::ranges::count(known, window->Path)) << window->Name << " is still known";
    }
    const auto left = std::ranges::count_if(nodes, [](const Ref<Node>& node) { return static_cast<bool>(node); });
    EXPECT_EQ(left, 0) << "nodes of closed windows are left";
}

// Goes from the stage that is up to another one and back, to the same point.
using RoundTrip = std::function<void(Game&)>;

// The census after a round trip with the windows open must equal the one after a round trip without them.
void ExpectStageTakesItsWindows(Game& game, LivesWith stage, const RoundTrip& leave, const RoundTrip& comeBack) {
    leave(game);
    comeBack(game);
    const Census before = TakeUICensus(game);
    const std::vector<Ref<Node>> nodes = OpenEveryWindow(game, stage);
    leave(game);
    ExpectAllGone(stage, nodes);
    comeBack(game);
    EXPECT_EQ(TakeUICensus(game), before) << "the windows left something behind";
}

void LeaveTheSlots(Game& game) {
    LogicManager::Instance().GotoHall();
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
}

void ReturnToTheSlots(Game& game) {
    TapIntoSlots(game);
    game.RunUntilOpen(Main_SHZ::WindowPath);
    game.RunUntilClosed(SHZ_Loading::WindowPath);
}

void LogOnProgrammatically(Game& game) {
    LogonRuntime::LogonLogic()->GuestLogon();
    RunUntilLoggedOn(game);
}

}  // namespace

TEST(WindowLifetimes, EveryWindowNamesAPathOfItsOwnAndIsAScript) {
    std::vector<std::string_view> paths;
    for (const WindowClass& window : WindowClasses::All()) {
        SCOPED_TRACE(window.Name);
        EXPECT_TRUE(ScriptClass::Find(window.Name));
        EXPECT_FALSE(std::ranges::count(paths, window.Path)) << "two windows share " << window.Path;
        paths.push_back(window.Path);
    }
    EXPECT_GT(paths.size(), 40u);
}

// A node renamed in a layout fails here, not in a player's hands: every declared widget is in its window's layout, with
// the component that its field wants.
TEST(WindowLifetimes, EveryDeclaredWidgetIsInItsWindowsLayout) {
    const Game game;
    std::size_t checked = 0;
    for (const WindowClass& window : WindowClasses::All()) {
        const std::vector<DeclaredWidget> widgets = window.Widgets();
        if (widgets.empty())
            continue;
        const std::shared_ptr<Prefab> layout = Resources::Load<Prefab>(window.Path);
        ASSERT_TRUE(layout) << window.Name;
        for (const DeclaredWidget& widget : widgets) {
            EXPECT_TRUE(widget.Holds(layout->Root(), widget.Path))
                << window.Name << " declares " << widget.Path << ", which its layout lacks";
        }
        checked += widgets.size();
    }
    EXPECT_GT(checked, 0u);
}

TEST(WindowLifetimes, TheLogonTakesItsWindows) {
    Game game;
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the first logon window");
    ExpectStageTakesItsWindows(game, LivesWith::Logon, LogOnProgrammatically, LogOff);
}

TEST(WindowLifetimes, TheHallTakesItsWindowsAndThoseOfItsPages) {
    Game game;
    LogOnAsGuest(game);
    ExpectStageTakesItsWindows(
        game, LivesWith::Hall | LivesWith::HallPage, [](Game& game) { SitAtTable(game); }, LeaveTable);
}

TEST(WindowLifetimes, TheTableTakesItsWindows) {
    Game game;
    SitAtTable(game);
    ExpectStageTakesItsWindows(game, LivesWith::Table, LeaveTable, [](Game& game) { SitAtTable(game); });
}

TEST(WindowLifetimes, TheSlotGameTakesItsWindows) {
    Game game;
    EnterSlots(game);
    ExpectStageTakesItsWindows(game, LivesWith::MiniGame, LeaveTheSlots, ReturnToTheSlots);
}

TEST(WindowLifetimes, ALogOffTakesThePlayersWindows) {
    Game game;
    LogOnAsGuest(game);
    ExpectStageTakesItsWindows(game, LivesWith::Player, LogOff, LogOnProgrammatically);
}

// A new page hides the windows that are only hidden when closed, and destroys the others.
TEST(WindowLifetimes, ANewPageClosesThePageWindows) {
    Game game;
    LogOnAsGuest(game);
    OpenEveryWindow(game, LivesWith::HallPage);
    HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_SelectRoom);
    game.RunFor(SettlingSeconds);
    const WindowsManager& windows = WindowsManager::Instance();
    for (const WindowClass* window : LivingWith(LivesWith::HallPage)) {
        SCOPED_TRACE(window->Name);
        if (window->Path == HallLoginUI_Room::WindowPath)
            EXPECT_TRUE(windows.IsOpenState(window->Path)) << "the new page itself";
        else if (window->Lifetime.Closed == WhenClosed::Hidden)
            EXPECT_TRUE(windows.GetWindow(window->Path) && !windows.IsOpenState(window->Path));
        else
            EXPECT_FALSE(windows.GetWindow(window->Path));
    }
}

// A window opened on a stage that it does not declare would outlive that stage, so its declaration is wrong.
TEST(WindowLifetimes, AWindowOpenedOnAStageThatItDoesNotLiveWithIsReported) {
    Game game;
    LogOnAsGuest(game);
    const ExpectedErrors errors{"KB_UI is opened on a stage that it does not declare that it lives with"};
    WindowsManager::Instance().Open<KB_UI>();
    game.RunFor(1);
}
