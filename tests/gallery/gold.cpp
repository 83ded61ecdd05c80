#include "player/catched_data.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_runtime.h"
#include "scene_skills/gold/scene_wonderful.h"
#include "scene_skills/gold/send_gift_eff.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/catches.h"

namespace {

void Win(Game& game, u8 fishType, i64 multiple, f32 seconds) {
    const sandbox::Table& table = SitAtTable(game);
    CatchFor(game, game.Server().Player(), fishType, multiple * table.Context().Rules.Bets.at(0));
    game.RunFor(seconds);
}

// For what the table's UI would otherwise drive.
void Drive(Game& game, int frames, const std::function<void(f32)>& update) {
    while (frames-- > 0) {
        update(0.02f);
        game.RunFrames();
    }
}

const GalleryEntry burst("gold_burst", [](Game& game) { Win(game, 23, 100, 0.4f); });
const GalleryEntry flight("gold_flight", [](Game& game) { Win(game, 100, 150, 1.4f); });
const GalleryEntry roll("gold_roll", GoldRandomRate::WindowPath, [](Game& game) { Win(game, 97, 250, 4.25f); });

const GalleryEntry boxes("gold_boxes", RandomRate::WindowPath, [](Game& game) {
    Win(game, 96, 350, 0);
    for (const char* box : {"bit/1/b", "bit/8/b", "bit/4/b"}) {
        game.Tap(box);
        game.RunFor(0.6f);
    }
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
    for (sandbox::Peer* peer : {&ann, &bob, &cleo}) {
        JoinTheTable(game, peer->Me());
        flying.ShowGiftEff(SceneRuntime::MyClientSeat(), ClientSeatOf(game, peer->Me()), gift++);
    }
    flying.ShowGiftEff(ClientSeatOf(game, ann.Me()), SceneRuntime::MyClientSeat(), 0);
    Drive(game, 75, [&](f32 delta) { flying.Update(delta); });
});

}  // namespace
