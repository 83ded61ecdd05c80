/*
 * Builds gallery entries at namespace scope, each pairing a name with a script that drives the
 * game until a table's bars are in the wanted state. The scripts first get the player seated, then
 * reach the state by taps, by changes in the sandbox server or by direct calls on the client's
 * SkillBar, and finish by letting game time pass. Calls on SkillBar::Instance come after seating.
 */
#include "config/settings/battle_settings.h"
#include "player/roles/role_me.h"
#include "sandbox/features/inventory.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/kb_ui.h"
#include "scene_skills/skills/skill_states.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

namespace {

// The gold goes in between logon and sitting down, with half a second to take effect, so the
// player is already rich on entering the room.
void SitRich(Game& game, u8 room) {
    LogOnAsGuest(game);
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Gold, 100000);
    game.RunFor(0.5f);
    SitAtTable(game, {.Room = room, .Spawning = true});
    game.RunFor(3.5f);
}

const GalleryEntry skillBar("table_bar", SkillBar::WindowPath, [](Game& game) {
    SitAtTable(game, {.Bots = true, .Spawning = true});
    game.RunFor(8);
    // The three seconds of cool-down are set on the bar itself; one passes below, so about two are
    // left when the script ends.
    SkillBar::Instance->SetSkillState(3, SkillType::SKILL_FROZEN, true);
    game.RunFor(1);
});

const GalleryEntry unfolded("table_bar_unfolded", [](Game& game) {
    SitAtTable(game);
    for (const char* opener : {"ButtonArrow", "ButtonRight", "ButtonSkill", "ButtonBullet"})
        game.Tap(opener);
    SkillBar::Instance->SetBossName("Treasure Whale");
    SkillBar::Instance->SetBossTime(0.6f);
    SkillBar::Instance->PlayShowBossPanle(true);
    game.RunFor(0.5f);
});

const GalleryEntry lottery("table_bar_lottery", [](Game& game) {
    SitRich(game, 49);
    game.Tap("ButtonLuckDraw");
    SkillBar::Instance->ShowBossEffect();
    game.RunFor(0.75f);
});

const GalleryEntry privateTable("table_bar_private", [](Game& game) {
    ReachPicker(game);
    game.Tap("MySelectRoom/CreateRoom");
    game.Type("Create/password", "123456");
    game.Tap("Create/Create");
    // Creating the room is what leads to the seat, so this waits for it instead of calling
    // SitAtTable.
    RunUntilSeated(game);
    game.RunFor(1);
});

// The player has switched the speed-up on from the bar, so that its speeds reach their requests.
const GalleryEntry accelerate("table_accelerate", KB_UI::WindowPath, [](Game& game) {
    SitAtTable(game);
    const u32 item = SkillSetting::SkillDataList.at(static_cast<u8>(SkillType::SKILL_ACCELERATE)).ItemId;
    // Granted at the table, then given half a second, so that the item is there before its button
    // is tapped.
    game.Server().Get<sandbox::Inventory>().Grant(game.Server().Player(), item, 3);
    game.RunFor(0.5f);
    game.Tap("Public/Button/ButtonAccelerate");
    game.RunUntil([] { return SKILL_ACCELERATE::IsToUseAccelerateSkill; }, "the speed-up");
    SceneRuntime::PlayerMgr().LockedFishID = PlaceFish(game, 17);
    Me().SetVipLevel(3);
    SkillBar::Instance->ShowGZEffect(SceneRuntime::MyClientSeat());
    game.RunFor(1);
});

const GalleryEntry torpedoes("table_bar_torpedoes", BulletFishUI::WindowPath, [](Game& game) { SitRich(game, 6); });

const GalleryEntry bigMatch("table_bar_big_match", BigMatchBullet::WindowPath, [](Game& game) { SitRich(game, 22); });

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"table_bar", "ContainerRight/ButtonFrozen",
     "the entry puts the freeze in its three-second cool-down, which takes no use of it"},
};

}  // namespace
