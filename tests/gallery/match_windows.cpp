/*
 * Scripts that bring up the big match's windows, the match standings and the match guide for the
 * gallery. Each reaches its starting state through a shared helper, then taps a control, pushes a
 * command or shows the window itself, and runs the game on for a fixed span. The sweep presses
 * controls from the state that a script leaves.
 */
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "scene_hud/matches/big_match_rank.h"
#include "scene_hud/matches/big_match_result.h"
#include "scene_hud/matches/scene_match_guide.h"
#include "scene_hud/matches/scene_match_rank.h"
#include "tests/gallery/gallery.h"
#include "tests/scene_hud/match_play.h"

namespace {

const GalleryEntry bigMatch("match_big_match", BigMatch::WindowPath, OpenBigMatch);

const GalleryEntry rules("match_big_match_rules", BigMatch::WindowPath, [](Game& game) {
    OpenBigMatch(game);
    game.Tap("button/gz");
    game.RunFor(0.5f);
});

const GalleryEntry ranking("match_big_match_ranking", BigMatchRank::WindowPath, [](Game& game) {
    OpenBigMatch(game);
    game.Tap("button/weekrank");
    game.RunFor(0.5f);
});

const GalleryEntry result("match_big_match_result", BigMatchResult::WindowPath, [](Game& game) {
    EnterBigMatch(game);
    // Pushed as the server's own command, so the script need not play the match out.
    Push(game, MakeCommand<LC_Cmd_BigMatchResult>(u8{6}, u8{10}, 84, 140, 1624));
    game.RunFor(1.5f);
});

const GalleryEntry standings("match_standings", SceneMatchRank::WindowPath, [](Game& game) {
    EnterMatch(game);
    game.RunFor(4);
    game.Tap("MatchPattern/Rank");
    game.RunFor(1);
});

const GalleryEntry guide("match_guide", [](Game& game) {
    SitAtTable(game);
    // Static, so that the guide outlives the script: a local would be destroyed as the lambda
    // returns.
    static SceneMatchGuide hint;
    hint.ShowSceneMatchGuide();
    game.RunFor(0.5f);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"match_standings", "MyRanking/Search_Btn",
     "the row is the player's own, whose card shows from what the game holds"},
};

}  // namespace
