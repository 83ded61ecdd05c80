#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

GalleryEntry::Script Boards(bool winners) {
    return [winners](Game& game) {
        ReachMainPage(game);
        game.Tap("ButtonRanking");
        game.RunUntilOpen(HallLoginUI_NewRank::WindowPath);
        if (winners)
            game.Tap("YingQianToggle");
        game.RunFor(1.5f);
    };
}

const GalleryEntry richest("rank_richest", HallLoginUI_NewRank::WindowPath, Boards(false));
const GalleryEntry winners("rank_winners", HallLoginUI_NewRank::WindowPath, Boards(true));

}  // namespace
