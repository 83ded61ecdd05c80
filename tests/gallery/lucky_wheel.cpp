#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/lucky_wheel_test.h"

namespace {

// Spins without the question, to the slot given, and lets it turn for that long.
GalleryEntry::Script Spun(std::size_t slot, f32 seconds) {
    return [slot, seconds](Game& game) {
        ReachMainPage(game);
        HoldCoupons(game, 3);
        HallRunTimeInfo::Login_UI()->PLuckdraw = true;
        OpenLuckyWheel(game);
        NextSpinStopsAt(game, slot);
        game.Tap("inptr/Luacky");
        game.RunFor(seconds);
    };
}

// The player has told the wheel not to ask again during this visit, so that Spin reaches its request.
const GalleryEntry atRest("lucky_wheel", HallLucky::WindowPath, [](Game& game) {
    ReachMainPage(game);
    HoldCoupons(game, 3);
    HallRunTimeInfo::Login_UI()->PLuckdraw = true;
    OpenLuckyWheel(game);
});
const GalleryEntry spinning("lucky_wheel_spinning", HallLucky::WindowPath, Spun(2, 4));
const GalleryEntry goods("lucky_wheel_big_prize", HallLucky::WindowPath, Spun(8, 13));
const GalleryEntry reward("lucky_wheel_reward", HallLucky::WindowPath, Spun(3, 14));
const GalleryEntry records("lucky_wheel_records", HallLucky::WindowPath, [](Game& game) {
    ReachMainPage(game);
    OpenLuckyWheel(game);
    game.RunFor(40);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"lucky_wheel_records", "inptr/Luacky",
     "the spin first asks whether to spend a coupon and sends on that question's OK; lucky_wheel tells it not to ask, "
     "and its sweep presses the spin"},
};

}  // namespace
