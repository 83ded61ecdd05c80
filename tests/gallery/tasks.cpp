#include "player/game_event.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/sandbox.h"
#include "scene_hud/bars/skill_bar.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/table.h"

namespace {

GalleryEntry::Script TaskPanelOn(std::vector<const char*> taps) {
    return [taps](Game& game) {
        ReachMainPage(game);
        CatchFish(game, 120);
        game.Tap("ButtonQuest");
        game.RunUntilOpen(Logic_RenWu::WindowPath);
        for (const char* tap : taps) {
            game.RunFor(0.5f);
            game.Tap(tap);
        }
        game.RunFor(1);
    };
}

constexpr std::string_view Panel = Logic_RenWu::WindowPath;

const GalleryEntry daily("tasks_daily", Panel, TaskPanelOn({}));
const GalleryEntry chest("tasks_chest_tip", Panel, TaskPanelOn({"ContentDaily/Progress/22/close"}));
// A claim pays with the reward pop-up, and says so in a tip above it.
const GalleryEntry claim("tasks_claim_paid", Panel, TaskPanelOn({"ContentDaily/Scroll View/UIGrid/Clone/Button"}));
const GalleryEntry weekly("tasks_weekly", Panel, TaskPanelOn({"TabWeekly"}));
const GalleryEntry achievements("tasks_achievements", Panel, TaskPanelOn({"TabAchivement"}));
const GalleryEntry claimed("tasks_achievements_claimed", Panel, [](Game& game) {
    TaskPanelOn({"TabAchivement", "ContenAchivement/Scroll View/UIGrid/1/Button"})(game);
    game.RunFor(2);
    game.Tap("ContenAchivement/Finsh");
    game.RunFor(1);
});

const GalleryEntry events("hall_events", HallLoginUI_Activitywnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    CatchFish(game, 320);
    game.Tap("activityBtn");
    game.RunUntilOpen(HallLoginUI_Activitywnd::WindowPath);
    game.RunFor(2);
});

const GalleryEntry signIn("hall_sign_in", UISignWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    game.Server().Player().role.SignupCheckNum = 3;  // Three days in a row so far.
    Me().SetSignupCheckNum(3);
    game.Tap("QianDao");
    game.RunUntilOpen(UISignWnd::WindowPath);
    game.RunFor(1);
});

// The day's reward, and the tip that says so clear of the window's title.
const GalleryEntry signedIn("hall_sign_in_done", UISignWnd::WindowPath, SignInToday);

const GalleryEntry relief("table_relief_gold", SkillBar::WindowPath, [](Game& game) {
    SitAtTable(game, {.Bots = true, .Spawning = true});
    game.Server().Player().role.dwGlobeNum = 0;
    Me().SetGlobel(0);
    game.RunFor(2);
});

// Relief taken, spent, and a minute to wait for the next.
const GalleryEntry reliefWait("table_relief_wait", SkillBar::WindowPath, [](Game& game) {
    SitAtTable(game, {.Bots = true, .Spawning = true});
    const auto becomePoor = [&] {
        game.Server().Player().role.dwGlobeNum = 0;
        Me().SetGlobel(0);
        game.RunFor(0.5f);
    };
    becomePoor();
    game.Tap("TimeBox/Box");
    game.RunUntil([&] { return Me().BeneFitCount() == 1; }, "the relief");
    game.TryTapText("OK");
    becomePoor();
    game.RunFor(15);
});

}  // namespace
