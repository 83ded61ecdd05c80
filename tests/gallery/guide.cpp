/*
 * Walks a new player through the guide and stops at its steps 1 to 4: the first on the main page,
 * the second in the rooms, the last two at the table.
 */
#include "tests/gallery/gallery.h"
#include "tests/scene_hud/guide_test.h"

namespace {

GalleryEntry::Script AtStep(u32 step) {
    return [step](Game& game) {
        FollowToTheTable(game);
        // Only step 4 needs another press. Any other value stays where FollowToTheTable ends,
        // which is what the entry for step 3 uses.
        if (step == 4) {
            game.Tap("active/b/mask");
            RunUntilStep(game, 4);
        }
    };
}

const GalleryEntry hall(
    "guide_hall", GUID::WindowPath,
    [](Game& game) {
        ReachMainPage(game);
        RunUntilStep(game, 1);
    },
    Guided());
const GalleryEntry rooms(
    "guide_rooms", GUID::WindowPath,
    [](Game& game) {
        ReachMainPage(game);
        RunUntilStep(game, 1);
        game.Tap("parent/ButtonEntertainment");
        RunUntilStep(game, 2);
    },
    Guided());
const GalleryEntry sea("guide_table_sea", GUID::WindowPath, AtStep(3), Guided());
const GalleryEntry task("guide_table_task", GUID::WindowPath, AtStep(4), Guided());

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"guide_hall", "parent/ButtonEntertainment",
     "the guide's first step opens the rooms, which asks the server nothing; the join that the next step leads to is "
     "swept in guide_rooms"},
};

}  // namespace
