#include "tests/gallery/gallery.h"
#include "tests/scene_hud/guide_test.h"

namespace {

GalleryEntry::Script AtStep(u32 step) {
    return [step](Game& game) {
        FollowToTheTable(game);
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

}  // namespace
