/*
 * Opens what the main page's bar leads to by pressing its buttons in order. Taps builds a script
 * from a list of button paths, and Typed runs such a script and then fills one text box. A longer
 * list passes through the windows of the shorter ones, as the contest entries do.
 */
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/extras/hall_forms.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "player/roles/role_me.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

GalleryEntry::Script Taps(std::vector<const char*> buttons) {
    return [buttons](Game& game) {
        ReachMainPage(game);
        // Set before the first press, so the contest's first level is in place whatever level the
        // guest started with.
        Me().SetLevel(HallLoginUI_Contest::FirstLevel);
        for (const char* button : buttons) {
            game.Tap(button);
            game.RunFor(2);
        }
    };
}

constexpr std::string_view Contest = HallLoginUI_Contest::WindowPath;

const GalleryEntry menu("bar_menu", HallLoginUI_Btns::WindowPath, Taps({"ButtonAnchor"}));
// With what a player types to send it.
GalleryEntry::Script Typed(std::vector<const char*> buttons, const char* box, const char* text) {
    // Only the pointers are captured, not the text, so callers must pass strings that outlive the
    // script, as the literals below do.
    return [=](Game& game) {
        Taps(buttons)(game);
        game.Type(box, text);
    };
}

const GalleryEntry feedback("bar_feedback", HallFeedback::WindowPath,
                            Typed({"ButtonAnchor", "ButtonCustomerService"}, "Feedback/input",
                                  "The golden shark got away again"));
const GalleryEntry code("bar_gift_code", HallLoginUI_CDKey::WindowPath,
                        Typed({"ButtonAnchor", "ButtonExchange"}, "CDKey_Wnd/Input", "WELCOME2REEF"));
const GalleryEntry games("bar_relax_games", GameLogicMgr::WindowPath, Taps({"ButtonSlots"}));
const GalleryEntry kinds("bar_match_kinds", HallMatch::WindowPath, Taps({"ButtonMatch"}));
const GalleryEntry list("bar_contest", Contest, Taps({"ButtonFreeMatch"}));
const GalleryEntry prizes("bar_contest_prizes", Contest, Taps({"ButtonFreeMatch", "Grid/matchitem"}));
const GalleryEntry rules("bar_contest_rules", Contest, Taps({"ButtonFreeMatch", "Grid/matchitem", "Button/gz"}));
const GalleryEntry ranks("bar_contest_ranks", Contest, Taps({"ButtonFreeMatch", "Grid/matchitem", "Button/ph"}));

}  // namespace
