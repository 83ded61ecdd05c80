/*
 * Stages catches, the lottery and seating by acting on the sandbox and the client, then runs
 * frames so that the client can follow. Fish, seats and joins all go through the table of the
 * client's own player, so that player must be seated first; FillTheTable does this itself. In a
 * catch the sandbox books the win and the client plays the death, and one shared record links the
 * two.
 */
#include "tests/rig/catches.h"

#include "player/catched_data.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/features/prizes/chests.h"
#include "sandbox/testing/peer.h"
#include "scene/fish/fish_opts.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

sandbox::Table& TheTable(Game& game) {
    return *game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player());
}

}  // namespace

ClientSeatId ClientSeatOf(Game& game, const sandbox::Account& player) {
    return SceneRuntime::View().ServerToClientSeat(TheTable(game).SeatOf(player)->Id);
}

void CatchFor(Game& game, sandbox::Account& catcher, u8 fishType, i64 gold, std::optional<u8> chestType) {
    sandbox::Table& table = TheTable(game);
    const u16 id = PlaceFish(game, fishType);
    if (chestType) {
        sandbox::Chests::Attach(table, *table.Fish().Find(id), *chestType);
        // Ten frames of 20 ms pass here, so the fish is looked up again below instead of being
        // held across them.
        game.RunFor(0.2f);
    }
    const auto record = std::make_shared<CatchedData>();
    record->ClientSeat = ClientSeatOf(game, catcher);
    const sandbox::LiveFish& live = *table.Fish().Find(id);
    const sandbox::CaughtFish fish{.Id = id, .Kind = &live.Kind(), .Gold = gold, .Package = live.Package};
    // The record takes the gold that the sandbox reports for the catch, not the `gold` passed in.
    table.Kill(*table.SeatOf(catcher), {fish}, [&](const sandbox::Catch& caught) { record->GoldNum = caught[0].Gold; });

    const auto death = std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true);
    death->SetDeadData(0, false, record);
    const Ref<Fish> shown = SceneRuntime::FishMgr().FindFishByID(id);
    shown->SetCatched(record->ClientSeat);
    shown->AddOpt(death);
    game.RunUntil([&] { return record->DeadNum > 0; }, "the fish to die");
}

void CatchAChest(Game& game, u8 chestType) {
    constexpr u8 Turtle = 17;
    CatchFor(game, game.Server().Player(), Turtle, 10, chestType);
    game.RunUntil([&] { return game.CanTap("ChestBgStatic/Cancel"); }, "the chest to land", 20);
}

void OpenTheLottery(Game& game) {
    tagRoleInfo& role = game.Server().Player().role;
    // The inner assignment sets the sandbox's role and its result goes to Me(), so both sides hold
    // 120.
    Me().SetLotteryScore(role.LotteryScore = 120);
    Me().SetLotteryFishSum(role.LotteryFishSum = 5);
    SceneLogicUI::Instance->ShowLotteryDraw();
    game.RunFor(1);
}

void FillTheTable(Game& game, sandbox::Peer& fourth) {
    SitAtTable(game, {.Bots = true});
    const auto empty = [] {
        return std::ranges::count_if(SceneRuntime::PlayerMgr().GetAllPlayer(), [](const auto& seat) { return !seat; });
    };
    game.RunUntil([&] { return empty() <= 1; }, "bots", 55);
    // Bots may have taken the last seat too; then `fourth` stays out.
    if (empty() == 1)
        JoinTheTable(game, fourth.Me());
}

void JoinTheTable(Game& game, sandbox::Account& player) {
    game.Server().Get<sandbox::Tables>().Join(player, TheTable(game));
    game.RunUntil([&] { return SceneRuntime::PlayerMgr().GetPlayer(player.Id()).has_value(); },
                  "the player to sit down");
}
