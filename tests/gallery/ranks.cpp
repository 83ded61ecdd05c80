#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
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

GalleryEntry::Script HallOfFame(bool gold) {
    return [gold](Game& game) {
        ReachMainPage(game);
        game.Tap("ButtonAnchor");
        game.Tap("ButtonServerRanks");
        game.RunUntilOpen(HallLoginUI_Rank::WindowPath);
        game.RunUntil([] { return HallLoginUI_Rank::Instance->ShownList(); }, "the downloaded lists");
        if (gold)
            game.Tap("YingQianToggle");
        game.RunFor(1);
    };
}

const GalleryEntry torpedoes("rank_server_torpedoes", HallLoginUI_Rank::WindowPath, HallOfFame(false));
const GalleryEntry gold("rank_server_gold", HallLoginUI_Rank::WindowPath, HallOfFame(true));

}  // namespace
