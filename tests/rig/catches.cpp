#include "tests/rig/catches.h"

#include "player/catched_data.h"
#include "scene/fish/fish_opts.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"

namespace {

sandbox::Table& TheTable(Game& game) {
    return *game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player());
}

}  // namespace

ClientSeatId ClientSeatOf(Game& game, const sandbox::Account& player) {
    return SceneRuntime::View().ServerToClientSeat(TheTable(game).SeatOf(player)->Id);
}

void CatchFor(Game& game, sandbox::Account& catcher, u8 fishType, i64 gold) {
    sandbox::Table& table = TheTable(game);
    const u16 id = PlaceFish(game, fishType);
    const auto record = std::make_shared<CatchedData>();
    record->ClientSeat = ClientSeatOf(game, catcher);
    const sandbox::CaughtFish fish{.Id = id, .Kind = &table.Fish().Find(id)->Kind(), .Gold = gold};
    table.Kill(*table.SeatOf(catcher), {fish}, [&](const sandbox::Catch& caught) { record->GoldNum = caught[0].Gold; });

    const auto death = std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true);
    death->SetDeadData(0, false, record);
    SceneRuntime::FishMgr().FindFishByID(id)->AddOpt(death);
    game.RunUntil([&] { return record->DeadNum > 0; }, "the fish to die");
}

void JoinTheTable(Game& game, sandbox::Account& player) {
    game.Server().Get<sandbox::Tables>().Join(player, TheTable(game));
    game.RunUntil([&] { return SceneRuntime::PlayerMgr().GetPlayer(player.Id()).has_value(); },
                  "the player to sit down");
}
