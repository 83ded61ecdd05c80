// The hall's button bar, and the windows that it leads to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/overlay/global_loading.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/exit_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/extras/hall_forms.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/month.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "tests/app/visited_windows.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/cover.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

TEST(HallBar, Thresholds) {
    for (const auto& [bet, room] :
         {std::pair<u16, u8>{0, 0}, {30, 0}, {31, 1}, {299, 1}, {300, 2}, {999, 2}, {1000, 3}})
        EXPECT_EQ(HallLoginUI_Btns::QuickStartRoom(bet), room) << bet;
    EXPECT_EQ(HallLoginUI_Btns::ParseTime(3725), "01:02:05");
    EXPECT_EQ(GameLogicMgr::LimitReached(100, 100), "ohtertext243");
    EXPECT_EQ(GameLogicMgr::LimitReached(-100, 100), "ohtertext244");
    EXPECT_EQ(GameLogicMgr::LimitReached(-99, 100), "");
}

TEST(HallBar, BackFromEveryPageThenQuickStart) {
    Game game;
    ReachMainPage(game);
    EXPECT_TRUE(game.CanTap("ButtonItem/ButtonBag")) << "the trade switch is on";
    for (const char* entry :
         {"ButtonMatch", "ButtonEntertainment", "ButtonSlots", "OwnBag", "ButtonQuest", "activityBtn"}) {
        game.Tap(entry);
        game.RunFor(1);
        EXPECT_FALSE(game.IsOpen(HallLogicUI_Main::WindowPath)) << entry;
        game.Tap("Tween/BackButton");
        game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    }
    game.Tap("ButtonStart");
    game.RunUntil([] { return Me().IsSeated(); }, "a seat");
}

TEST(HallBar, TheTradeButtonFollowsEachAnswerOfTheSwitch) {
    Game game;
    ReachMainPage(game);
    HallLoginUI_Btns& bar = *HallLoginUI_Btns::Instance;
    const auto answer = [&](const char* text) {
        bar.ApplyTradeSwitch(Json::Parse(text).value());
        game.RunFrames(2);
        return game.CanTap("ButtonItem/ButtonBag");
    };
    EXPECT_FALSE(answer(R"({"trans":"0","exchange":"0","tradhall":"1"})"));
    EXPECT_FALSE(answer(R"({"trans":"1","exchange":"1","tradhall":"0"})"));
    EXPECT_TRUE(answer(R"({"trans":"0","exchange":"1","tradhall":"1"})"));
    EXPECT_TRUE(answer(R"({"trans":"1","exchange":"1"})")) << "an answer that is not whole changes nothing";
    EXPECT_TRUE(answer(R"({"trans":"1","exchange":"0","tradhall":"1"})"));
    EXPECT_EQ(game.Find("ButtonItem")->ChildCount(), 5) << "the button joins the row once";
    EXPECT_FALSE(answer(R"({"trans":"0","exchange":"0","tradhall":"1"})"));
    EXPECT_TRUE(game.CanTap("ButtonItem/ButtonRanking"));
}

namespace {

void OpenFeedback(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonAnchor");
    game.RunFor(1);
    game.Tap("ButtonCustomerService");
    game.RunFor(1);
}

}  // namespace

TEST(HallBar, FeedbackIsCutToWhatTheCommandHolds) {
    Game game;
    OpenFeedback(game);
    game.Type("Feedback/input", std::string(300, 'a'));
    game.Tap("Feedback/commit");
    game.RunFor(1);
    EXPECT_EQ(game.Text("Feedback/input"), "");
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_SendFeedBack>().MessageInfo.size(), 256u);
}

// Nothing answers feedback, and the box is empty once it has gone: a second press let through would ask for a message.
TEST(HallBar, ADoubleClickSendsFeedbackOnceAndAsksForNothingMore) {
    Game game;
    OpenFeedback(game);
    game.Type("Feedback/input", "More whales");
    game.DoubleTap("Feedback/commit");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendFeedBack), 1u);
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("ohtertext124")));
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("ohtertext123")));
}

// Escape is the phone's back key, which first puts the keyboard away: only the next press asks whether to leave. Two in
// one slow frame's batch do both, each in its turn.
TEST(HallBar, TheBackKeyFirstTakesTheKeyboardFromTheBoxAndThenAsksBeforeLeaving) {
    Game game;
    OpenFeedback(game);
    game.Type("Feedback/input", "More");
    game.Press(Key::Escape);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsOpen(UIExitWnd::WindowPath)) << "the first press only puts the keyboard away";
    game.Feed(EventBatch().Type("x"));
    game.RunFor(0.2f);
    EXPECT_EQ(game.Text("Feedback/input"), "More") << "the box kept the keyboard";

    game.Press(Key::Escape);
    game.RunUntilOpen(UIExitWnd::WindowPath);
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("exit_title")));
    game.Tap("UIExitWnd/LeftBtn");
    game.RunUntilClosed(UIExitWnd::WindowPath);
    EXPECT_TRUE(game.IsOpen(HallFeedback::WindowPath));

    game.Feed(EventBatch().Tap(game.Reach("Feedback/input")).Type(" whales").Press(Key::Escape).Press(Key::Escape));
    game.RunUntilOpen(UIExitWnd::WindowPath);
    EXPECT_EQ(game.Text("Feedback/input"), "More whales");
}

// Home and End in the feedback box go to the ends of the caret's line, as in an editor: a line that Enter started, and
// one that the box wrapped.
TEST(HallBar, HomeAndEndInTheFeedbackBoxGoToTheEndsOfTheCaretsLine) {
    Game game;
    OpenFeedback(game);
    game.Type("Feedback/input", "Dear crew");
    game.Feed(EventBatch().Press(Key::Enter).Type("whales").Press(Key::Home).Type("more ").Press(Key::End).Type("!"));
    game.Feed(EventBatch().Press(Key::Up).Press(Key::Home).Type("To the ").Press(Key::End).Type(","));
    game.RunFrames(2);
    EXPECT_EQ(game.Text("Feedback/input"), "To the Dear crew,\nmore whales!");

    const std::string words =
        "The whales of the Coral Sea are lovely, but the sharks keep eating my gold and my nets, "
        "so please give us more of the big fish and fewer of the small ones";
    game.Type("Feedback/input", words);
    const std::vector<std::string> lines = game.Find("Feedback/input/Text")->Get<Label>()->ShownLines();
    ASSERT_GE(lines.size(), 2u) << "the words wrap";
    const size_t lastLine = words.size() - lines.back().size();
    game.Feed(EventBatch().Press(Key::Home).Type("X"));
    game.Feed(EventBatch().Press(Key::Up).Press(Key::End).Type("Y"));
    game.RunFrames(2);
    // The line above ends before the blank at which the box wrapped it.
    EXPECT_EQ(game.Text("Feedback/input"), words.substr(0, lastLine - 1) + "Y X" + words.substr(lastLine));
}

TEST(HallBar, FeedbackWithNoConnectionIsKept) {
    Game game;
    game.RunUntilShown("MiddleButtons/Tourist");
    game.RunFor(2);
    WindowsManager::Instance().Open<HallFeedback>();
    game.RunFor(1);
    game.Type("Feedback/input", "I cannot log on");
    game.Tap("Feedback/commit");
    RunUntilKeyShown(game, "connect_server_err");
    EXPECT_EQ(game.Text("Feedback/input"), "I cannot log on");
}

TEST(HallBar, AGiftCodePays) {
    Game game;
    ReachMainPage(game);
    const auto gold = Me().GetGlobel();
    game.Tap("ButtonAnchor");
    game.RunFor(1);
    game.Tap("ButtonExchange");
    game.RunFor(1);
    game.Type("Input", "WELCOME2REEF");
    game.Tap("Confirm");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 5000; }, "the code's gold");
}

TEST(HallBar, SignsUpForAMatchAndEntersItAfterARefusal) {
    Game game;
    ReachMainPage(game);
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    game.Tap("ButtonFreeMatch");
    game.RunFor(2);
    game.Tap("matchitem/false");
    // A player's next press on the row, now "Enter", lands once the sign-up's guard has let go.
    game.RunFor(static_cast<f32>(SpendGuard::SettleSeconds) + 0.1f);
    game.Server().Tap().muted = {CMD_CL_JoinMonth};
    game.Tap("matchitem/ture");
    ASSERT_TRUE(GlobalLoading::IsUp());
    Push(game, LC_Cmd_JoinMonthFiled());
    game.RunUntil([] { return !GlobalLoading::IsUp(); }, "the loading view to go");

    game.Server().Tap().muted.clear();
    game.RunFor(4);
    game.Tap("matchitem/ture");
    game.RunUntil([] { return Me().IsInMatch(); }, "the match");
}

// The lane at the right edge holds the settings, the sign-in and a column whose buttons come and go; with all of them
// there, each caption still stands clear of the disc below it, and the last one clear of the dock.
TEST(HallBar, TheRightLaneKeepsEachCaptionOffWhatLiesBelowIt) {
    Game game;
    ReachMainPage(game);
    game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "the activities");
    game.RunFor(0.5f);
    ASSERT_TRUE(game.IsShown("ContainerRight/OneOffer") && game.IsShown("ContainerRight/UP"));
    struct Item {
        std::string name;
        Rect disc;
        std::vector<Rect> words;
    };
    std::vector<Item> lane;
    const auto add = [&](Node& item) {
        if (!item.IsActiveInTree())
            return;
        Item& added = lane.emplace_back(Item{item.Name(), {}, {}});
        item.Visit([&](Node& node) {
            const Ref<Sprite> sprite = node.Get<Sprite>();
            const Ref<Label> label = node.Get<Label>();
            if (sprite && sprite->SpriteName() == "kit_round" && added.disc.IsEmpty())
                added.disc = sprite->WorldRect();
            if (label && node.IsActiveInTree() && !label->ShownText().empty())
                added.words.push_back(WordsOf(*label));
        });
    };
    add(*game.Find("ContainerTop/Tween/ButtonSettings"));
    add(*game.Find("ContainerTop/Tween/QianDao"));
    for (Node* item : game.Find("ContainerRight")->Children())
        add(*item);
    std::ranges::sort(lane, [](const Item& a, const Item& b) { return a.disc.y > b.disc.y; });
    ASSERT_EQ(lane.size(), 9u);
    const Rect dock = game.Find("ContainerBottom/Dock")->Get<Sprite>()->WorldRect();
    for (std::size_t k = 0; k < lane.size(); ++k) {
        const f32 below = k + 1 < lane.size() ? lane[k + 1].disc.Max().y : dock.Max().y;
        for (const Rect& words : lane[k].words)
            EXPECT_GT(words.y, below) << lane[k].name;
    }
}

// A window's close button sits at its top right corner, and so does the bar's sign-in: the bar keeps it in the lane at
// the screen's right edge, under the settings, where no window reaches.
TEST(HallBar, TheSignInKeepsToTheLaneThatNoWindowReaches) {
    Game game;
    ReachMainPage(game);
    const Rect signIn = Drawn(game.Find("QianDao"));
    // The menu opens beside its button, in the lane, and leaves the captions of the buttons above it whole.
    game.Tap("ButtonAnchor");
    game.RunFor(1);
    EXPECT_THAT(WordsCutBy({Drawn(game.Find("Obj/Plate"))}, *game.Find("ContainerRight")), testing::IsEmpty());
    game.Tap("ButtonAnchor");
    game.RunFor(1);
    for (const VisitedWindow& window : HallWindows()) {
        if (window.From != Home::Hall || !OpenBare(game, window.Path))
            continue;
        for (Node* root : Node::Roots()) {
            root->Visit([&](Node& node) {
                const Ref<Sprite> sprite = node.Get<Sprite>();
                if (sprite && sprite->SpriteName() == "kit_close" && node.IsActiveInTree()) {
                    EXPECT_FALSE(Drawn(&node).Overlaps(signIn)) << window.Path;
                }
            });
        }
        WindowsManager::Instance().DestroyWindow(window.Path);
        game.RunFor(0.2f);
        ASSERT_TRUE(GoHome(game, Home::Hall)) << window.Path;
    }
}
