#include "config/update/upgrad_appliction.h"
#include "tests/gallery/gallery.h"
#include "tests/platform/start_up.h"

namespace {

const GalleryEntry Retry("start_retry", UpgradAppliction::WindowPath,
                         [](Game& game) { game.RunUntilShown("tips/CenterBtn"); },
                         {.Prepare = [](Game& game) { game.Net().Reach = Reachability::None; }});

const GalleryEntry Upgrade("upgrade", UpgradAppliction::WindowPath, [](Game& game) {
    RunUntilStarted(game);
    UpgradAppliction::ShowUpgradWindow("https://example.org/", "Version 2.0 is here",
                                       "Three new seas, a golden kraken, and matches every evening.", true);
    game.RunUntilShown("upgrad/sure");
});

}  // namespace
