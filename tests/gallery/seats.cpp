/*
 * Scripts for what happens at a table: the seats' buttons, chats, markers and lasers, and the
 * chest, lottery and lucky box prizes. FillTheSeats gives the seat entries bots for neighbours,
 * and they then call the launchers directly to show many effects in one view. The prize entries
 * sit down without asking for bots, and DealTheLotteryCards serves both the entry that stops at
 * the dealt cards and the one that picks a card.
 */
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/fall_down.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/catches.h"
#include "tests/rig/table.h"

namespace {

// At a table, the lottery's cards dealt face down, before the player picks one.
void DealTheLotteryCards(Game& game) {
    SitAtTable(game, {.Spawning = true});
    OpenTheLottery(game);
    game.Tap("TipsBtnLuck");
    game.RunFor(0.5f);
    game.Tap("LeftBtn");
    game.RunFor(2);
}

void FillTheSeats(Game& game) {
    SitAtTable(game, {.Bots = true, .Spawning = true});
    // An empty seat is a null player, so counting with logical_not counts the empty seats. The
    // wait ends with one or none left, which is why the loops over the players below still test
    // for null.
    game.RunUntil(
        [] { return std::ranges::count_if(SceneRuntime::PlayerMgr().GetAllPlayer(), std::logical_not()) <= 1; }, "bots",
        55);
    game.RunFor(8);
}

// All but the last entry name no window, so the sweep takes what the whole screen offers, except
// the controls of windows that other entries name.
const GalleryEntry Entries[] = {
    {"seats_buttons_chat_and_banners",
     [](Game& game) {
         FillTheSeats(game);
         game.Tap("BulletLauncher0/board");
         for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
             // The first test takes everyone in the top row, and the second leaves out the player.
             // So a player seated outside the top row shows neither a chat nor a banner.
             if (player && IsTopRow(player->ClientSeat))
                 player->Launcher.ShowChats("Did you see the size of that shark? Next one is mine!");
             else if (player && !player->Launcher.IsMyself())
                 player->Launcher.ShowFishEffect(EffectFishType::Rich, 24000);
         }
         game.RunFor(1.2f);
     }},
    {"seats_card_and_multiplier",
     [](Game& game) {
         FillTheSeats(game);
         // The card gets 5.5 s to itself before the neighbours fire and speak, and the entry then
         // ends 0.3 s into their shots and chats.
         SceneRuntime::PlayerMgr().MySelf()->Launcher.Box().ShowOpenResult(1234, 0, {});
         game.RunFor(5.5f);
         for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
             if (player && !player->Launcher.IsMyself()) {
                 player->Launcher.OnClickLaunch();
                 player->Launcher.ShowChats("Nice catch!");
             }
         }
         game.RunFor(0.3f);
     }},
    {"seats_markers",
     [](Game& game) {
         FillTheSeats(game);
         for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
             if (!player)
                 continue;
             for (const u8 skill : {4, 5, 11, 12, 13})
                 player->Launcher.SetSkillActive(skill, true);
             player->Launcher.SetLockedEffect(true);
             player->Launcher.PlayCallEffect();
             player->Launcher.ChangeRate(player->RateIndex, false);
             if (!player->Launcher.IsMyself())
                 SceneRuntime::PlayerMgr().UpdatePlayerGold(
                     player->ClientSeat, -PlayerRole::Instance().GetPlayerGlobelBySeat(player->ClientSeat));
         }
         game.RunFor(0.6f);
     }},
    {"seats_gauge_and_lasers",
     [](Game& game) {
         FillTheSeats(game);
         // Each neighbour adds 6000 before it fires, so three of them fire at -3000, 3000 and
         // 9000. The player's own seat and empty seats do not move the angle on.
         i16 degree = -9000;
         for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
             if (player && player->Launcher.IsMyself())
                 player->Launcher.UpdateEnergy(1'000'000);
             else if (player)
                 player->Launcher.LaunchLaser(degree += 6000);
         }
         game.RunFor(0.5f);
     }},
    {"prizes_chest",
     [](Game& game) {
         SitAtTable(game, {.Spawning = true});
         CatchAChest(game, 1);
         game.Tap("MainUISphere/1/0/btn");
         game.RunFor(4);
     }},
    {"prizes_lottery",
     [](Game& game) {
         SitAtTable(game, {.Spawning = true});
         OpenTheLottery(game);
     }},
    // The cards dealt, before the player picks one.
    {"prizes_lottery_dealt", DealTheLotteryCards},
    {"prizes_lottery_cards",
     [](Game& game) {
         DealTheLotteryCards(game);
         // Draws one card, after which none of the six can be drawn again in this entry.
         game.Tap("Card/2/Card");
         game.RunFor(2);
     }},
    {"prizes_lucky_box",
     FallDown::WindowPath,
     [](Game& game) {
         SitAtTable(game, {.Spawning = true});
         // Set on the class, before the window is there to show it.
         FallDown::SetReward(501);
         WindowsManager::Instance().Open<FallDown>(Forever(), [](FallDown& box) { box.ShowMyLuckBox(101, Vec3(0)); });
         game.RunFor(36);
     },
     {.Draw = true}},
};

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"prizes_chest", "MainUISphere/1/0/btn", "the entry has opened this box already, and a box opens once"},
    {"prizes_lottery_cards", "Card/1/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
    {"prizes_lottery_cards", "Card/2/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
    {"prizes_lottery_cards", "Card/3/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
    {"prizes_lottery_cards", "Card/4/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
    {"prizes_lottery_cards", "Card/5/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
    {"prizes_lottery_cards", "Card/6/Card",
     "the entry has drawn its card already, and a draw takes one; prizes_lottery_dealt presses the cards before"},
};

}  // namespace
