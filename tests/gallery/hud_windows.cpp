#include "player/player_role.h"
#include "player/role_info.h"
#include "sandbox/features/inventory.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/fish_map.h"
#include "scene_hud/fish_push.h"
#include "scene_hud/scene_change_launcher.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"

namespace {

void OpenCannonPanel(Game& game, std::string_view button) {
    game.Tap("board");
    game.Tap(button);
}

// The player has taken up the second cannon, so that the first one's button equips it again.
const GalleryEntry cannons("table_cannons", SceneChangeLauncher::WindowPath, [](Game& game) {
    SitAtTable(game);
    OpenCannonPanel(game, "ChangeCannon");
    game.Tap("Launcher1/container/btn");
    game.RunUntil(
        [] {
            const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf();
            return me && me->Launcher.LauncherType() == 1;
        },
        "the second cannon");
    game.RunFor(1);
});
const SweepUnreached cannonInUse("table_cannons", "Launcher1/container/btn",
                                 "the cannon in use: its button reads \"In use\" and equips nothing");

// Torpedoes to trade in and fish coins to buy with, so that every trade reaches its request.
void HoldFishCoinsAndTorpedoes(Game& game) {
    sandbox::Inventory& inventory = game.Server().Get<sandbox::Inventory>();
    inventory.Grant(game.Server().Player(), ConvertFishCoin::WhiteBullet, 3);
    inventory.Add(game.Server().Player(), sandbox::Money::FishCoins, 20000);
}

const GalleryEntry fishCoins("table_fish_coins", ConvertFishCoin::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    HoldFishCoinsAndTorpedoes(game);
    SitAtTable(game, {.Room = ConvertFishCoin::FishCoinTables});
    OpenCannonPanel(game, "Convert");
    game.RunFor(1);
});

const GalleryEntry hallFishCoins("hall_fish_coins", ConvertFishCoin::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    HoldFishCoinsAndTorpedoes(game);
    game.RunFor(0.5f);
    game.Tap("ButtonFishCoin");
    game.RunFor(1);
});

const GalleryEntry fishMap("table_fish_map", FishMap::WindowPath, [](Game& game) {
    SitAtTable(game);
    game.Tap("ButtonArrow");
    game.Tap("ButtonLllUstrations");
    game.RunFor(1);
});

const GalleryEntry fishMapPages("table_fish_map_pages", FishMap::WindowPath, [](Game& game) {
    SitAtTable(game);
    game.Tap("ButtonArrow");
    game.Tap("ButtonLllUstrations");
    game.Tap("GameTab");
    game.Tap("NextBtn");
    game.RunFor(0.5f);
});

// The name on the card whose button a finger reaches at the middle of the screen, where the panel stands.
std::string CannonInTheMiddle(Game& game) {
    const f32 middle = UiRoot::Instance->LocalToScreen(UiRoot::Instance->GetNode()).x;
    for (const auto& [control, point] : game.TouchPoints()) {
        if (control->Name() == "btn" && std::abs(point.x - middle) < 10)
            return control->Parent()->Parent()->GetInChildren<Label>()->Text();
    }
    return "no card";
}

const GalleryEntry cannonsToGet(
    "table_cannons_to_get", SceneChangeLauncher::WindowPath,
    [](Game& game) {
        SitAtTable(game);
        game.Server().Tap().httpOverrides["V1_E_007C"] = {
            200,
            R"({"data":{"cannons":"[1,1,1,1,1,1,1,0,0,0,0]","cannonstitle":"[]","cannonvips":"[0,0,0,0,0,0,0,2,3,4,5]"}})"};
        OpenCannonPanel(game, "ChangeCannon");
        game.RunUntilShown("Launcher0");
        game.RunFor(0.5f);
        // By the UI's units, so that the panel moves as far at every shape of the screen.
        const UiRoot& ui = *UiRoot::Instance;
        game.Drag("DaPaoWnd", ui.LocalToScreen(ui.GetNode(), {-2080, 0}) - ui.LocalToScreen(ui.GetNode()));
        game.RunFor(2);
        // The first cannon that a VIP level unlocks stands in the middle.
        if (const std::string cannon = CannonInTheMiddle(game); cannon != "Shark Jaw")
            throw std::runtime_error("the panel stopped at " + cannon);
    },
    {}, GalleryEntry::Taps::Points);

// The offer comes when the bet that the next sea starts at is unlocked.
const GalleryEntry fishPush("table_fish_push", FishPush::WindowPath, [](Game& game) {
    SitAtTable(game);
    PlayerRole::Instance().RoleInfo().ChangeRoleRateValue(6);
    game.RunUntilOpen(FishPush::WindowPath);
    game.RunFor(1);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"table_cannons_to_get", "Launcher6/container/btn",
     "the cannon comes with a VIP level that a new guest lacks, so the press shows what the level gives"},
    {"table_cannons_to_get", "Launcher7/container/btn",
     "the cannon comes with a VIP level that a new guest lacks, so the press shows what the level gives"},
    {"table_cannons_to_get", "Launcher8/container/btn",
     "the operator has switched this cannon off: the press closes the list and tells the player that it is not "
     "available"},
};

}  // namespace
