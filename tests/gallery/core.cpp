/*
 * Shows the loading screen, dialogs, tips and notices that lie over the rest of the game, by
 * calling their owner directly once the logon stage is reached. Only the splash entry skips that
 * wait, as its picture comes earlier. No entry names a window, so none is waited for or destroyed
 * afterwards.
 */
#include "core/global_hall_ui_mgr.h"
#include "core/native_interface.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/start_up.h"

namespace {

// Returns a script that holds copies of show and seconds, and looks up the manager only when
// played. As show is a plain function pointer, a lambda passed here cannot capture anything.
GalleryEntry::Script OverTheFirstScreen(void (*show)(GlobalHallUIMgr&), f32 seconds = 0.5f) {
    return [=](Game& game) {
        RunUntilStage(game, LogicType::LOGIC_LOGON);
        show(GlobalHallUIMgr::Instance());
        game.RunFor(seconds);
    };
}

void Ask(GlobalHallUIMgr& ui) {
    ui.GetHintWnd().SetHintWithToggle(
        "Leave the table?", "You have a prize draw waiting. It will be kept for your next visit.", {"Leave"}, {"Stay"});
}

// Each registered test keeps a pointer to its entry, so the entries are built in place in a static
// array and never move.
const GalleryEntry Entries[] = {
    {"core_splash", [](Game& game) { game.RunFor(0.7f); }, {.Settings = {{"splash.pictures", "bg/SplashTex"}}}},
    {"core_loading", OverTheFirstScreen([](GlobalHallUIMgr&) { GlobalLoading::ShowLoading(); }, 0.7f)},
    {"core_dialog", OverTheFirstScreen(Ask)},
    {"core_dialog_1440p", OverTheFirstScreen(Ask), {.Width = 2560, .Height = 1440}},
    {"core_tip",
     OverTheFirstScreen([](GlobalHallUIMgr& ui) { ui.ShowSystemTipsUI("You need more gold for this room.", 3); })},
    {"core_wait_box", OverTheFirstScreen([](GlobalHallUIMgr& ui) {
         ui.ShowWaitLoad("Talking to the server…", 8);
         ui.ShowSystemBrokenLine(true);
     })},
    {"core_level_up", OverTheFirstScreen([](GlobalHallUIMgr& ui) { ui.ShowToUpgrade(12, 5, 7); }, 2.2f)},
    {"core_blocking_message",
     OverTheFirstScreen([](GlobalHallUIMgr&) { NativeInterface::ShowMsgAndExit("res_load_err", 212); })},
};

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"core_dialog", "UICommonHintWnd/LeftBtn", "the question binds no answer, so each button only puts it away"},
    {"core_dialog", "UICommonHintWnd/RightBtn", "the question binds no answer, so each button only puts it away"},
    {"core_dialog_1440p", "UICommonHintWnd/LeftBtn", "the question binds no answer, so each button only puts it away"},
    {"core_dialog_1440p", "UICommonHintWnd/RightBtn", "the question binds no answer, so each button only puts it away"},
};

}  // namespace
