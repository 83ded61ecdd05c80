/*
 * Registers gallery scenes for the task panel, the hall's events and sign-in windows, and the
 * relief gold at a table, and marks presses that cannot reach their request from them. Task scenes
 * first make progress, through CatchFish or through counts given to client and server alike, and
 * only then open the panel, pick a tab and claim. Scenes that write player state directly set it
 * both on the sandbox server's role and on Me(), so that the two sides agree.
 */
#include "base/format.h"
#include "config/fish_config.h"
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

// Half a second before each tap lets the previous one take effect, since a later path may lie on a
// page that an earlier tap opens, as with TabAchivement and the button under ContenAchivement.
// With no taps the panel stays on the tab it opens with.
void OpenPanel(Game& game, const std::vector<const char*>& taps) {
    game.Tap("ButtonQuest");
    game.RunUntilOpen(Logic_RenWu::WindowPath);
    for (const char* tap : taps) {
        game.RunFor(0.5f);
        game.Tap(tap);
    }
    game.RunFor(1);
}

GalleryEntry::Script TaskPanelOn(std::vector<const char*> taps) {
    // The vector is captured by copy because the script runs after this function has returned.
    // Only the pointers are copied, so the paths must be string literals or live as long.
    return [taps](Game& game) {
        ReachMainPage(game);
        CatchFish(game, 120);
        OpenPanel(game, taps);
    };
}

constexpr std::string_view Panel = Logic_RenWu::WindowPath;

const GalleryEntry daily("tasks_daily", Panel, TaskPanelOn({}));

// Claims the page's finished tasks one by one from the top, as a player does, closing each reward pop-up, until the
// activeness reaches the page's last chest.
void ClaimUntilEveryChestIsReady(Game& game, std::string_view page, TaskType chests, u8 (RoleMe::*activeness)() const) {
    const std::string claim = std::string(page) + "/Scroll View/UIGrid/Clone/Button";
    // Taken as the highest threshold, so the list must not be empty and must end with its largest
    // value. Activeness is a u8, so that value must not exceed 255 or the loop could never reach
    // it.
    const i32 lastChest = FishConfig::Instance().m_TaskInfo.m_TaskType.at(chests).back().TaskEventInfo.FinishValue;
    while ((Me().*activeness)() < lastChest) {
        const u8 before = (Me().*activeness)();
        game.Tap(claim);
        // Waiting for a strict rise means the next pass compares fresh activeness: from 20, a
        // claim must bring 21 or more before the pop-up is dealt with.
        game.RunUntil([&] { return (Me().*activeness)() > before; }, "the activeness of a claim");
        RunUntilRewardShown(game);
        game.RunFor(0.5f);
        if (!game.TryTapText("OK"))
            throw std::runtime_error("the reward pop-up has no OK");
        game.RunFor(1);
    }
}

// Every task of the day done and claimed, so that the day's four chests are ready to open.
const GalleryEntry dailyChests("tasks_daily_chests", Panel, [](Game& game) {
    constexpr u32 Clownfish = 2;
    ReachMainPage(game);
    CatchFish(game, 100);
    // Progress is counted before the panel opens, for the client's event and the sandbox's deed
    // together, so that what the panel shows as done is also accepted when claimed.
    CountBothSides(game, ET_CatchFish, sandbox::Deed::CatchFish, 15, Clownfish);
    CountBothSides(game, ET_GetGlobel, sandbox::Deed::WinGold, 10000);
    CountBothSides(game, ET_UseSkill, sandbox::Deed::UseSkill, 3);
    CountBothSides(game, ET_RoomLottery, sandbox::Deed::DrawLottery, 1);
    CountBothSides(game, ET_SendGiff, sandbox::Deed::SendGift, 1);
    OpenPanel(game, {});
    ClaimUntilEveryChestIsReady(game, "ContentDaily", TaskType::DailyActive, &RoleMe::GetDaily);
});

// The same for the week's tasks and chests.
const GalleryEntry weeklyChests("tasks_weekly_chests", Panel, [](Game& game) {
    constexpr u32 BigCatchGold = 1000;
    ReachMainPage(game);
    CatchFish(game, 2000);
    CountBothSides(game, ET_GetGlobel, sandbox::Deed::WinGold, 500000);
    CountBothSides(game, ET_LauncherGlobel, sandbox::Deed::BigCatch, 20, BigCatchGold);
    CountBothSides(game, ET_UseSkill, sandbox::Deed::UseSkill, 30);
    OpenPanel(game, {"TabWeekly"});
    ClaimUntilEveryChestIsReady(game, "ContentWeekly", TaskType::WeekDailyActive, &RoleMe::GetWeekDaily);
});

// Where no task of the period has been claimed yet, a chest's press only shows what it holds.
const auto unreadyChests = [] {
    std::vector<std::unique_ptr<SweepUnreached>> all;
    // The first row names std::tuple so that the braced rows after it take the same type.
    for (const auto& [entry, bar, firstChest] : {std::tuple{"tasks_daily", "ContentDaily", 21},
                                                 {"tasks_chest_tip", "ContentDaily", 21},
                                                 {"tasks_weekly", "ContentWeekly", 111}}) {
        // The four chests have consecutive numbers: 21 gives 21 to 24 and 111 gives 111 to 114, so
        // the second daily path is ContentDaily/Progress/22/close. Holding pointers keeps each
        // object at its address while the vector grows.
        for (int chest = firstChest; chest < firstChest + 4; ++chest)
            all.push_back(std::make_unique<SweepUnreached>(
                entry, Format("{0}/Progress/{1}/close", bar, chest),
                "no task has been claimed yet, so no chest is ready and a press only shows what it holds; "
                "tasks_daily_chests and tasks_weekly_chests have them ready"));
    }
    return all;
}();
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
    // Three days done make today the fourth, which is the one day missing from the sweep's list
    // below.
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
    // Used twice: first so that the relief is offered, then to spend what it paid, so that the
    // wait for the next one shows.
    const auto becomePoor = [&] {
        game.Server().Player().role.dwGlobeNum = 0;
        Me().SetGlobel(0);
        game.RunFor(0.5f);
    };
    becomePoor();
    game.Tap("TimeBox/Box");
    game.RunUntil([&] { return Me().BeneFitCount() == 1; }, "the relief");
    // The result is ignored, so a relief without an OK to press does not stop the script.
    game.TryTapText("OK");
    becomePoor();
    // A quarter of the minute passes, so the timer is caught mid-count.
    game.RunFor(15);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"hall_sign_in", "UISignWnd/SignObjDay1",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"hall_sign_in", "UISignWnd/SignObjDay2",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"hall_sign_in", "UISignWnd/SignObjDay3",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"hall_sign_in", "UISignWnd/SignObjDay5",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"hall_sign_in", "UISignWnd/SignObjDay6",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"hall_sign_in", "UISignWnd/SignObjDay7",
     "only today's day, the fourth, signs in; the others only show what they hold"},
    {"table_relief_wait", "TimeBox/Box", "the relief is not ready until its timer ends, and the press says so"},
};

}  // namespace
