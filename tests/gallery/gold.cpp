/*
 * Stages the ways in which won gold, items and gifts are shown at a table. Every script seats the
 * player first, since seats, launcher and bets are read from the running scene. From there it
 * takes one of three paths: a catch staged by Win, a direct call to the scene's own effect code,
 * or an effect object of its own that Drive steps by hand.
 */
#include "player/catched_data.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/gold/scene_wonderful.h"
#include "scene_skills/gold/send_gift_eff.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "scene_skills/scene_effect_mgr.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/catches.h"

namespace {

void Win(Game& game, u8 fishType, i64 multiple, f32 seconds) {
    const sandbox::Table& table = SitAtTable(game);
    // The prize is a multiple of the table's first bet: if that bet were 10, a multiple of 250
    // would win 2500. `at` throws when the table has no bets.
    CatchFor(game, game.Server().Player(), fishType, multiple * table.Context().Rules.Bets.at(0));
    game.RunFor(seconds);
}

// For what the table's UI would otherwise drive.
void Drive(Game& game, int frames, const std::function<void(f32)>& update) {
    // Each turn gives the effect a fixed 0.02 seconds and then runs the game, so 90 turns make 1.8
    // seconds of the effect's time and 75 make 1.5. Zero or a negative count does nothing.
    while (frames-- > 0) {
        update(0.02f);
        game.RunFrames();
    }
}

const GalleryEntry burst("gold_burst", [](Game& game) { Win(game, 23, 100, 0.4f); });
const GalleryEntry flight("gold_flight", [](Game& game) {
    SitAtTable(game);
    SceneRuntime::EffectMgr().ShowPrizeGold(2500, SceneRuntime::MyClientSeat());
    game.RunFor(1.3f);
});
const GalleryEntry roll("gold_roll", GoldRandomRate::WindowPath, [](Game& game) { Win(game, 97, 250, 4.25f); });

const GalleryEntry boxes("gold_boxes", RandomRate::WindowPath, [](Game& game) {
    // Zero seconds, so the first box is tapped without waiting after the catch.
    Win(game, 96, 350, 0);
    for (const char* box : {"bit/1/b", "bit/8/b", "bit/4/b"}) {
        game.Tap(box);
        game.RunFor(0.6f);
    }
});

// Items won at the table hover where they were won, and then fly to the cannon.
const GalleryEntry cards("prizes_cards", [](Game& game) {
    SitAtTable(game);
    // MySelf() is dereferenced, so the seat must be taken before this.
    const Vec3 cannon{SceneRuntime::PlayerMgr().MySelf()->Launcher.LauncherPos(), 0};
    for (const u32 item : {200u, 500u, 901u, 808u, 200u, 500u})
        SceneLogicUI::Instance->MoveCard(Vec3(0.3f, 0.2f, 0), cannon, item, true);
    game.RunFor(1);
});

const GalleryEntry bigWin("gold_big_win", [](Game& game) {
    SitAtTable(game);
    SceneWonderful banner;
    banner.Init();
    banner.ShowWonderfulUI({.CatchType = CatchKind::Laser, .GoldNum = 128'400});
    Drive(game, 90, [&](f32 delta) { banner.UpDataUIScroe(delta); });
});

const GalleryEntry gifts("gold_gifts", [](Game& game) {
    SitAtTable(game);
    SendGiftEff flying;
    flying.Init();
    sandbox::Peer ann(game.Server()), bob(game.Server()), cleo(game.Server());
    u8 gift = 2;
    // A peer joins before its seat is looked up. The three get gifts 2, 3 and 4; the call after
    // the loop swaps the seats and uses gift 0.
    for (sandbox::Peer* peer : {&ann, &bob, &cleo}) {
        JoinTheTable(game, peer->Me());
        flying.ShowGiftEff(SceneRuntime::MyClientSeat(), ClientSeatOf(game, peer->Me()), gift++);
    }
    flying.ShowGiftEff(ClientSeatOf(game, ann.Me()), SceneRuntime::MyClientSeat(), 0);
    Drive(game, 75, [&](f32 delta) { flying.Update(delta); });
});

}  // namespace
