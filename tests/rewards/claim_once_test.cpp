// A double click on a claim claims once, judged by the claims that the server receives. The answer is held back, as
// over a line slower than the rig's: a quick one takes the claimed button away before the second press, and hides
// the fault. Held back for good, the buttons are free again after the wait, with a word to the player.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "core/string_table.h"
#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/action.h"
#include "net/protocol/commands/check.h"
#include "net/protocol/commands/exchange.h"
#include "net/protocol/commands/mail.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/commands/task.h"
#include "player/conditions/role_action.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "sandbox/sandbox.h"
#include "shop/offers/offer_windows.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/rewards/rewards_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/named_cases.h"

namespace {

// One way to claim something, as a row of data: how to get there, what to press, which messages go
// out and come back, and what is reported when no answer comes. A new kind of claim needs a new
// row and no new test.
struct Claim {
    const char* Name;
    std::function<void(Game&)> Reach;  // From the logon to the window, with the claim ready to press.
    std::string_view Button;
    // The replies muted from just before the double click until the end of the test. A claim that
    // is answered by several commands lists them together, so that none of them slips through.
    std::set<NetCmdType> Answers;
    // The command whose arrivals at the server are counted; a second one after the double click
    // would be a second claim.
    NetCmdType Request;
    std::string_view Guard;     // As the error log names it.
    std::string_view TimedOut;  // What the player reads then, by its key.
};

// Starts from the main page, and leaves a second after the opening and after the tab's press, so
// that the rows are there when a caller taps them.
void OpenTaskPanel(Game& game, std::string_view tab) {
    game.Tap("ButtonQuest");
    game.RunUntilOpen(Logic_RenWu::WindowPath);
    game.RunFor(1);
    game.Tap(tab);
    game.RunFor(1);
}

// Two cases share this button: TaskRow claims with it, and Chest presses it on the way to the
// chest.
constexpr std::string_view DailyTask = "ContentDaily/Scroll View/UIGrid/Clone/Button";
constexpr std::string_view TaskPanelGuard = "A claim in the task panel";
constexpr std::string_view ClaimFailed = "ohtertext73";
constexpr std::string_view NoAnswer = "LoadTimeout";

const Claim Claims[]{
    {"TaskRow",
     [](Game& game) {
         ReachMainPage(game);
         CatchFish(game, 120);
         OpenTaskPanel(game, "TabDaily");
     },
     DailyTask,
     {CMD_LC_GetTaskReward},
     CMD_CL_GetTaskReward,
     TaskPanelGuard,
     ClaimFailed},
    {"Chest",
     [](Game& game) {
         ReachMainPage(game);
         CatchFish(game, 120);
         OpenTaskPanel(game, "TabDaily");
         // This sends the same request type as the chest's own claim. It is not counted, because
         // the test clears the records after Reach has returned.
         game.Tap(DailyTask);  // Its 20 activeness open the first chest.
         game.RunUntil([&] { return game.IsShown("ContentDaily/Progress/21/close/Effect"); }, "the chest to open");
         game.RunFor(1);
     },
     "ContentDaily/Progress/21/close",
     {CMD_LC_GetTaskReward},
     CMD_CL_GetTaskReward,
     TaskPanelGuard,
     ClaimFailed},
    {"AchievementRow",
     [](Game& game) {
         ReachMainPage(game);
         CatchFish(game, 100);
         OpenTaskPanel(game, "TabAchivement");
     },
     "ContenAchivement/Scroll View/UIGrid/1/Button",
     {CMD_LC_GetAchievementReward},
     CMD_CL_GetAchievementReward,
     TaskPanelGuard,
     ClaimFailed},
    {"ActivityStep",
     [](Game& game) {
         ReachMainPage(game);
         game.Tap("activityBtn");
         game.RunUntilOpen(HallLoginUI_Activitywnd::WindowPath);
         game.RunFor(1);
         // Here the catch comes after the window's opening, unlike in the task cases, so the step
         // becomes ready in a window that is already showing.
         CatchFish(game, 60);
     },
     "Panel/1/Scroll View/grid/clone/1",
     {CMD_LC_GetOnceActionInfo, CMD_LC_GetActionReward},
     CMD_CL_GetActionReward,
     "An activity's claim",
     ClaimFailed},
    {"SignIn",
     [](Game& game) {
         ReachMainPage(game);
         game.Tap("QianDao");
         game.RunUntilOpen(UISignWnd::WindowPath);
         game.RunFor(1);
     },
     "UISignWnd/SignBtn",
     {CMD_LC_CheckNowDay, CMD_LC_Sub_ChangeRoleAddupCheckNum},
     CMD_CL_CheckNowDay,
     "A sign-in",
     NoAnswer},
    {"OnlineReward",
     [](Game& game) {
         ReachMainPage(game);
         // Set before the window opens, so that the countdown starts from the full first minute
         // whatever time the logon took. The wait below allows 70 seconds for it.
         game.Server().Player().role.OnlineSecond = 0;
         game.Tap("ContainerRight/Rewards/ButtonOnlineRewards");
         game.RunUntilOpen(OnlineRewardWnd::WindowPath);
         game.RunUntil([&] { return game.IsShown("Btns/LB"); }, "the claim button", 70);
     },
     "Btns/LB",
     {CMD_LC_GetOnlineReward},
     CMD_CL_GetOnlineReward,
     "An online reward's claim",
     NoAnswer},
    {"Mail",
     [](Game& game) {
         ReachMainPage(game);
         game.Tap("ButtonAnchor");
         game.Tap("ButtonMailbox");
         game.RunUntilOpen(UIEmailWnd::WindowPath);
         game.RunFor(0.5f);
     },
     "pubilc/ButtonGroup/BtnGet",
     {CMD_LC_GetMailItem},
     CMD_CL_GetMailItem,
     "A mailbox's claim or deletion",
     NoAnswer},
    {"GiftCode",
     [](Game& game) {
         ReachMainPage(game);
         game.Tap("ButtonAnchor");
         game.RunFor(1);
         game.Tap("ButtonExchange");
         game.RunFor(1);
         game.Type("Input", "WELCOME2REEF");
     },
     "Confirm",
     {CMD_LC_RoleUseExChangeCode},
     CMD_CL_RoleUseExChangeCode,
     "A gift code's redemption",
     NoAnswer},
    {"OneCoinOffer",
     [](Game& game) {
         ReachMainPage(game);
         // The offer is one of the activities, so its button is pressed only after their list has
         // arrived from the server.
         game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "offers");
         game.RunFor(0.5f);
         game.Tap("ContainerRight/OneOffer/OneOfferBtn");
         game.RunUntilOpen(FirstScour::WindowPath);
         // The purchase has to be answered before the claim button appears, and its answers may be
         // of the muted kinds. It therefore belongs in Reach, which runs before the muting.
         game.Tap("FirstScour/Buy");
         game.RunUntil([&] { return game.IsShown("FirstScour/Get"); }, "the claim");
     },
     "FirstScour/Get",
     {CMD_LC_GetOnceActionInfo, CMD_LC_GetActionReward, CMD_LC_ChangeRoleActionStates},
     CMD_CL_GetActionReward,
     "An activity's claim",
     ClaimFailed},
};

// GoogleTest finds this overload through the namespace of Claim and prints a failed case with it;
// without it the parameter would be shown as raw bytes.
void PrintTo(const Claim& claim, std::ostream* out) {
    PrintName(claim, out);
}

class ClaimOnce : public testing::TestWithParam<Claim> {};

TEST_P(ClaimOnce, ADoubleClickClaimsOnceAndNoAnswerFreesTheButtonAfterTheWait) {
    const Claim& claim = GetParam();
    Game game;
    claim.Reach(game);
    // Both lines have to follow Reach: it may send requests of the counted type and needs its
    // answers to get through. From here on the count starts at zero and the claim stays
    // unanswered.
    game.Server().Tap().ClearRecords();
    game.Server().Tap().muted = claim.Answers;
    const auto sent = [&] { return game.Server().Tap().received.Count(claim.Request); };

    game.DoubleTap(claim.Button);
    // Two seconds are well inside the wait of 8, so the button is still held and a second request
    // could come only from the double click.
    game.RunFor(2);
    EXPECT_EQ(sent(), 1u);

    // Created before the wait runs out, so that the logged error finds its expectation in place.
    // For the sign-in row the text is "A sign-in had no answer in 8 s".
    const ExpectedErrors errors{std::string(claim.Guard) + " had no answer in 8 s"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString(claim.TimedOut)); }, "the word");
    game.RunFor(0.2f);
    // The total of 2 is one request from the double click and one from this press, which shows
    // that the button is free again.
    game.Tap(claim.Button);
    EXPECT_EQ(sent(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Each, ClaimOnce, testing::ValuesIn(Claims), ByItsName());

}  // namespace
