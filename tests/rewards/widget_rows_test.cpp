// The rows and panels of these windows that bind their own widgets find them in the layouts that they are made from.
#include "rewards/activities/activity_level.h"
#include "rewards/activities/activity_pages.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "rewards/relief/benefit.h"
#include "rewards/share/hall_share.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "rewards/tasks/task_rows.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "scene_hud/bars/skill_bar.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

// A row type looks up its widgets by name inside a node, so a widget renamed or moved in a layout
// would otherwise show only when such a row is made. Each entry names the type, a label for
// messages, the window's path and the node's path within that window. A new type that binds its
// own widgets needs an entry here.
TEST(RewardRows, EveryRowFindsItsWidgetsInItsLayout) {
    // Not used by name below, but declared first so that a game is up for as long as the layouts
    // are being checked.
    const Game game;
    // Rows copied at run time are checked on their template, such as the Clone under the daily
    // list. TaskPage appears twice because one type serves both the daily and the weekly page: a
    // widget missing from just one of them would pass a check of the other. RewardRow is listed
    // for two places for the same reason.
    ExpectRowsInTheirLayouts({
        RowOf<UIRankItemElement>("rank row", HallLoginUI_Rank::WindowPath, "Panel/Scroll View/Grid/0"),
        RowOf<UIRankItemNewElement>("board row", HallLoginUI_NewRank::WindowPath, "Panel/Scroll View/Grid/0"),
        RowOf<Logic_RenWu::TaskPage>("daily page", Logic_RenWu::WindowPath, "Contents/ContentDaily"),
        RowOf<Logic_RenWu::TaskPage>("weekly page", Logic_RenWu::WindowPath, "Contents/ContentWeekly"),
        RowOf<TaskItem>("task row", Logic_RenWu::WindowPath, "Contents/ContentDaily/Scroll View/Clone"),
        RowOf<Logic_RenWu::ChestBox>("chest box", Logic_RenWu::WindowPath, "Contents/ContentWeekly/Progress/BoxClone"),
        RowOf<AchieveItem>("achievement row", Logic_RenWu::WindowPath, "Contents/ContenAchivement/Scroll View/Clone"),
        RowOf<HallLucky::PrizeParts>("wheel slot", HallLucky::WindowPath, "point/item/point/point/1"),
        RowOf<HallLucky::TickerRow>("wheel ticker row", HallLucky::WindowPath, "Record/point/Records/clone"),
        RowOf<HallShare::RewardCell>("share reward", HallShare::WindowPath, "Reward/Item/clone"),
        RowOf<Benefit>("relief chest", SkillBar::WindowPath, "FishingPattern/ContainerLeft/TimeBox"),
        RowOf<ActivityPayWnd>("activity page", HallLoginUI_Activitywnd::WindowPath, "Panel/1"),
        RowOf<ActivityPayWnd::StepParts>("activity step", HallLoginUI_Activitywnd::WindowPath,
                                         "Panel/1/Scroll View/clone"),
        RowOf<VipDetailWnd::RewardRow>("vip daily reward", VipDetailWnd::WindowPath, "VipAwardScroll/Grid/Daily"),
        RowOf<VipDetailWnd::RewardRow>("vip monthly reward", VipDetailWnd::WindowPath, "VipAwardScroll/Grid/Monthly"),
        RowOf<HallLoginUI_Activitywnd::ActivityButton>("activity button", HallLoginUI_Activitywnd::WindowPath,
                                                       "Scroll View/Clone"),
    });
}
