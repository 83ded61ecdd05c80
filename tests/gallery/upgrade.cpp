/*
 * Registers two start-up scenes in the same window: the retry prompt when nothing can be reached,
 * and the offer of a new version, which is opened by a direct call once the game has started.
 */
#include "config/update/upgrad_appliction.h"
#include "tests/gallery/gallery.h"
#include "tests/platform/start_up.h"

namespace {

// The network is cut in Prepare, not in the script, so that start-up itself fails and offers the
// retry.
const GalleryEntry Retry("start_retry", UpgradAppliction::WindowPath,
                         [](Game& game) { game.RunUntilShown("tips/CenterBtn"); },
                         {.Prepare = [](Game& game) { game.Net().Reach = Reachability::None; }});

const GalleryEntry Upgrade("upgrade", UpgradAppliction::WindowPath, [](Game& game) {
    RunUntilStarted(game);
    UpgradAppliction::ShowUpgradWindow("https://example.org/", "Version 2.0 is here",
                                       "Three new seas: the Coral Maze, the Sunken City and the Ice Shelf.\n"
                                       "A golden kraken hides in the deepest of them.\n"
                                       "Matches every evening, with prizes for the top ten.\n"
                                       "Tables load faster on older phones.",
                                       true);
    game.RunUntilShown("upgrad/sure");
});

}  // namespace
