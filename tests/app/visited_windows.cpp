/*
 * Builds the lists of windows to visit and moves a game between the places they are opened from.
 * Each entry carries closures that open its window and, for some, tell when the visit is over.
 * GoHome has to bring the game to an entry's From before its Open runs, because Open taps buttons
 * that exist only there. The slot game's entries share one way in from the hall, and differ in how
 * far they follow it and in what they prepare first.
 */
#include "tests/app/visited_windows.h"

#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_loading.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "sandbox/features/slot_game.h"
#include "sandbox/sandbox.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

namespace {

LogicType Stage() {
    return LogicManager::Instance().ActiveLogicType();
}

// A win log with rows in it, as a player who has played for a while has.
void WinsOfEarlierVisits() {
    // The log is static and outlives a visit, so without this check each further visit would add
    // twelve more rows.
    if (!SHZ_Record::Record.empty())
        return;
    // Wins 0, 4 and 8 become bonus rows and the rest take win % 9, so win 10 gets 1. The amounts
    // climb from 900 to 10800, which gives the rows different widths.
    for (int win = 0; win < 12; ++win)
        SHZ_Record::AddRecord(win % 4 == 0 ? SHZ_Record::BonusPlay : win % 9, 900 * (win + 1), "Guest", "12-24 20:15");
}

// A window that a button of the slot game's main window opens.
VisitedWindow OpenedByTheMainWindow(std::string name, std::string_view path, std::string button,
                                    void (*before)() = nullptr) {
    // The path is held as a view, so it must point at storage that outlives the entry, as the
    // windows' static paths do; the button's name is copied. IsOver stays unset.
    return {.Name = std::move(name),
            .Path = std::string(path),
            .From = Home::SlotGame,
            .Stage = LogicType::LOGIC_SHZ,
            .Open = [path, button, before](Game& game) {
                if (before)
                    before();
                game.Tap(button);
                game.RunUntilOpen(path);
                return true;
            }};
}

// From the hall's main page to the slot game's curtain.
void TapIntoTheSlotGame(Game& game) {
    // The button is out of reach when the hall shows another of its pages, so the main page is
    // brought back first.
    if (!game.CanTap("ButtonSlots")) {
        HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
        game.RunFor(1);
    }
    game.Tap("ButtonSlots");
    game.RunFor(1);
    game.Tap("View/Grid/SHZ");
}

}  // namespace

LogicType StageOf(Home home) {
    return home == Home::Hall ? LogicType::LOGIC_HALL : LogicType::LOGIC_SHZ;
}

std::vector<VisitedWindow> HallWindows() {
    std::vector<VisitedWindow> windows;
    for (const WindowClass& window : WindowClasses::All()) {
        // The lifetime is a set of flags, and any one of the three is enough.
        if (!(window.Lifetime.With & (LivesWith::Hall | LivesWith::HallPage | LivesWith::Player)))
            continue;
        // Copied into a string so that the closure owns its path. From and Stage keep their
        // defaults, both the hall.
        const std::string path(window.Path);
        windows.push_back({.Name = std::string(window.Name), .Path = path, .Open = [path](Game& game) {
                               return OpenBare(game, path);
                           }});
    }
    return windows;
}

std::vector<VisitedWindow> SlotWindows() {
    return {
        {.Name = "SHZ_Loading",
         .Path = std::string(SHZ_Loading::WindowPath),
         .Stage = LogicType::LOGIC_SHZ,
         .Open =
             [](Game& game) {
                 // Stops at the curtain, where EnterSlotGame would wait until it had gone.
                 TapIntoTheSlotGame(game);
                 game.RunUntilOpen(SHZ_Loading::WindowPath);
                 return true;
             },
         // It closes itself once the slot game has started behind it; a player comes in again.
         .IsOver = [] { return !WindowsManager::Instance().IsOpenState(SHZ_Loading::WindowPath); }},
        {.Name = "Main_SHZ",
         .Path = std::string(Main_SHZ::WindowPath),
         .Stage = LogicType::LOGIC_SHZ,
         .Open =
             [](Game& game) {
                 EnterSlotGame(game);
                 return true;
             }},
        // A visit before left bonus turns, which the slot game offers on the way in.
        {.Name = "Logic_XML",
         .Path = std::string(Logic_XML::WindowPath),
         .Stage = LogicType::LOGIC_SHZ,
         .Open =
             [](Game& game) {
                 // The turns must be in the account before the player goes in, since the offer is
                 // made on the way.
                 game.Server().Player().State<sandbox::SlotState>() = {.turns = 2, .stake = 900};
                 TapIntoTheSlotGame(game);
                 // The offer is awaited first and then the curtain's closing, so that the tap does
                 // not meet the curtain still in front.
                 RunUntilKeyShown(game, "kzv_SHZ");
                 game.RunUntilClosed(SHZ_Loading::WindowPath);
                 // Throws instead of returning false, because false from Open means that the
                 // window had nothing to show, and a test could take that for a normal end.
                 if (!game.TryTapText(StringTable::GetString("VD_0001")))
                     throw std::runtime_error("the offer of the turns left cannot be taken");
                 game.RunUntilOpen(Logic_XML::WindowPath);
                 return true;
             },
         // It hides itself once the last turn has been played.
         .IsOver = [] { return !Logic_XML::Instance || !Logic_XML::Instance->GetNode().IsActiveInTree(); }},
        OpenedByTheMainWindow("SHZ_Settings", SHZ_Settings::WindowPath, "Button/Settings"),
        OpenedByTheMainWindow("SHZ_Record", SHZ_Record::WindowPath, "Button/Record", WinsOfEarlierVisits),
        OpenedByTheMainWindow("Main_SHZ_Helper", Main_SHZ::SHZ_HELPER_PATH, "Button/Helper"),
    };
}

std::string WindowName(const testing::TestParamInfo<VisitedWindow>& info) {
    return info.param.Name;
}

void PrintTo(const VisitedWindow& window, std::ostream* out) {
    *out << window.Path;
}

bool OpenBare(Game& game, std::string_view path) {
    WindowsManager::Instance().OpenWindow(path);
    game.RunFor(1);
    return WindowsManager::Instance().IsOpenState(path);
}

// Waits for the main window and then for the curtain to close, as the two overlap; the last half
// second lets the main window settle before its buttons are tapped.
void EnterSlotGame(Game& game) {
    TapIntoTheSlotGame(game);
    game.RunUntilOpen(Main_SHZ::WindowPath);
    game.RunUntilClosed(SHZ_Loading::WindowPath);
    game.RunFor(0.5f);
}

bool GoHome(Game& game, Home home) {
    // Outside the hall this ends at once; in the hall it waits until the loading cover is gone, as
    // taps would not get through it.
    game.RunUntil([] { return Stage() != LogicType::LOGIC_HALL || !GlobalLoading::IsUp(); }, "a stage", 60);
    if (Engine::IsQuitRequested() || game.IsShown("BlockingMessage/Dismiss"))
        return false;
    // At most one of these branches runs, and each that acts aims for the hall. A game already in
    // the slot game with that as its home matches none of them and stays where it is.
    if (Stage() == LogicType::LOGIC_LOGON) {
        if (!LogOffAndTidyUp(game))
            return false;
        LogOnAsGuest(game);
    } else if (Stage() == LogicType::LOGIC_SCENE) {
        LeaveTable(game);
    } else if (Stage() == LogicType::LOGIC_SHZ && home == Home::Hall && game.CanTap("Button/Exit")) {
        game.Tap("Button/Exit");
        RunUntilLoggedOn(game);
    } else if (Stage() != LogicType::LOGIC_HALL && home == Home::Hall) {
        LogicManager::Instance().GotoHall();
        RunUntilLoggedOn(game);
    }
    // Separate from the chain above, so that it also follows a branch that has just reached the
    // hall: from a table to the slot game, LeaveTable runs first and EnterSlotGame after it.
    if (Stage() == LogicType::LOGIC_HALL && home == Home::SlotGame)
        EnterSlotGame(game);
    // Compares the stage really reached, so a step that ended elsewhere is reported as false.
    return Stage() == StageOf(home);
}
