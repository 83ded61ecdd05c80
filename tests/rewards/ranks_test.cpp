/*
 * Plays two sets of ranking boards through a simulated game and checks what the player sees
 * against what the sandbox server was asked. The WebRanks cases open a board whose rows come as a
 * JSON reply per tab, and swap those replies through the server tap to bring in late, broken or
 * odd data. The ServerRanks cases open a window fed by lists that are downloaded without the
 * window being opened, so a failure there has to be arranged before the game starts. Small static
 * helpers that clamp or format outside values are checked directly, without a game.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/containers.h"
#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "sandbox/features/bots.h"
#include "sandbox/sandbox.h"
#include "social/info/ui_information_wnd.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"
#include "tests/support/expected_errors.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using sandbox::HttpReply;

namespace {

// Returns with the first tab filled, so callers may index its rows. The window must be open before
// its Instance is read, hence the two waits in this order. A test that replaces a reply does so
// after this call, because an override that yields no rows would keep the second wait from ending.
void OpenBoards(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonRanking");
    game.RunUntilOpen(HallLoginUI_NewRank::WindowPath);
    game.RunUntil([] { return !HallLoginUI_NewRank::Instance->Rows().empty(); }, "the board's rows");
}

// Counts what the server has received under this code since the game began, so the request made
// while opening the board is included.
std::size_t Requests(Game& game, std::string_view code) {
    return game.Server().Tap().WebRequests(code).size();
}

}  // namespace

TEST(WebRanks, TheCountdownReadsDaysHoursMinutesAndSeconds) {
    // The first case is 93,784 whole seconds: 86,400 make the day, 7,200 of the remaining 7,384
    // the two hours, and 184 are 3 minutes 4 seconds. The odd 999 ms are dropped, not rounded up,
    // and a time already past reads as zero. The text ends with a space, which later tests rely
    // on.
    const struct {
        i64 Ms;
        const char* Text;
    } cases[] = {
        {((24 + 2) * 3600 + 3 * 60 + 4) * 1000 + 999, "Refresh Time:1 Days 2 Hours 3 Minutes 4 Seconds "},
        {59'999, "Refresh Time:0 Days 0 Hours 0 Minutes 59 Seconds "},
        {-5'000, "Refresh Time:0 Days 0 Hours 0 Minutes 0 Seconds "},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(HallLoginUI_NewRank::RefreshText(ms), text) << ms;
}

TEST(WebRanks, OnlyTheNineBuiltInHeadsAreShown) {
    // Head 0 is a real head, so text that is no number must come back as no value and not as 0.
    // The valid range is 0 to 8, and 9 is the first value past it.
    for (const auto& [text, head] : std::vector<std::pair<const char*, std::optional<u32>>>{
             {"0", 0}, {"8", 8}, {"9", std::nullopt}, {"-1", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(BuiltInHeadOf(text), head) << text;
}

TEST(WebRanks, AVipLevelFromOutsideNamesOnlyADrawnFrame) {
    // Levels are clamped to 0 to 10, so 99 takes the highest frame and -2 the lowest. Text that is
    // no number counts as level 0.
    for (const auto& [level, frame] : std::vector<std::pair<const char*, const char*>>{{"0", "vip_0"},
                                                                                       {"7", "vip_7"},
                                                                                       {"10", "vip_10"},
                                                                                       {"99", "vip_10"},
                                                                                       {"-2", "vip_0"},
                                                                                       {"x", "vip_0"},
                                                                                       {"", "vip_0"}})
        EXPECT_EQ(GlobalHallUIMgr::VipFrame(std::string_view(level)), frame) << level;
    // The low 32 bits of this value are all zero, so narrowing it before the clamp would give
    // vip_0. Getting vip_10 shows that the clamp works on the full 64 bits.
    EXPECT_EQ(GlobalHallUIMgr::VipFrame(i64{1} << 40), "vip_10");
}

TEST(WebRanks, AVipLevelFromOutsideNamesOnlyADrawnBadge) {
    // The clamped level replaces {0} and the rest of the pattern stays as written, letter case
    // included. So 255 becomes 10, and after the pattern's own 0 the name ends in 010.
    for (const auto& [level, name, badge] :
         std::vector<std::tuple<i64, const char*, const char*>>{{0, "vip{0}", "vip0"},
                                                                {7, "vip{0}", "vip7"},
                                                                {73, "vip{0}", "vip10"},
                                                                {-1, "VIP{0}", "VIP0"},
                                                                {255, "Vip_Icon_0{0}", "Vip_Icon_010"}})
        EXPECT_EQ(GlobalHallUIMgr::VipBadge(level, name), badge) << level;
}

TEST(WebRanks, TheRichestComeFirstWithCrownsAndTheWinnersBoardCountsDown) {
    Game game;
    OpenBoards(game);
    const auto& rows = HallLoginUI_NewRank::Instance->Rows();
    EXPECT_FALSE(HallLoginUI_NewRank::Instance->IsEarningType());
    EXPECT_FALSE(game.IsShown("Bg/Label"));
    EXPECT_FALSE(game.IsShown("NewPanelRanking/Bg")) << "no empty plate under the richest";
    // Grid indexes start at 0, so the checks on Grid/3 below concern fourth place. This ties
    // having such a row to the server holding at least four accounts.
    EXPECT_EQ(game.Server().Accounts().All().size() >= 4, rows.size() >= 4);
    // Gold arrives as text and is compared as a number, since as text "900" would sort above
    // "1000". Equal neighbours are allowed.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(std::stoll(rows[i - 1].gold), std::stoll(rows[i].gold));
    EXPECT_TRUE(game.IsShown("Scroll View/Grid/0/Crown"));
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/0/RankLabel"));
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/3/Crown"));
    EXPECT_EQ(game.Text("Scroll View/Grid/3/RankLabel"), "4");
    ASSERT_FALSE(rows.empty());
    ASSERT_GE(std::stoll(rows[0].gold), 1000) << "a figure that could take a separator";
    EXPECT_EQ(game.Text("Scroll View/Grid/0/CoinNum/CoinLabel"), rows[0].gold) << "the gold as it came";

    // The same tab again asks for nothing.
    game.Tap("FuHaoToggle");
    // Gives a wrongly repeated request time to reach the server before the count, which stays at
    // the one made on opening.
    game.RunFor(0.5f);
    EXPECT_EQ(Requests(game, "V1_E_008A"), 1u);

    game.Tap("YingQianToggle");
    // Read straight after the tap, before the reply is in. This text has no space at its end,
    // while a running countdown writes one, so the two can be told apart even at zero.
    EXPECT_EQ(game.Text("Bg/Label"), "Refresh Time:0 Days 0 Hours 0 Minutes 0 Seconds");
    EXPECT_TRUE(game.IsShown("NewPanelRanking/Bg"));
    game.RunUntil([] { return !HallLoginUI_NewRank::Instance->Rows().empty(); }, "the winners");
    game.RunFor(0.2f);
    // The pattern must match the whole label, including the closing space, so the text set before
    // the reply would fail here.
    EXPECT_THAT(game.Text("Bg/Label"),
                testing::MatchesRegex("Refresh Time:[0-7] Days [0-9]+ Hours [0-9]+ Minutes [0-9]+ Seconds "));
    EXPECT_EQ(Requests(game, "V1_E_008B"), 1u);
}

TEST(WebRanks, AReplyForTheTabThatWasLeftAddsNoRows) {
    Game game;
    OpenBoards(game);
    // Set after the board has opened, so the richest tab already has its real rows. The figure 777
    // marks this reply, and a row carrying it would have come from the tab that was left.
    game.Server().Tap().httpOverrides["V1_E_008B"] = HttpReply::Text(
        R"({"code":"0000","data":{"bank":{"detail":[{"id":"1","gold":"777"}]},"timeconfig":{"nexttime":"soon"}}})");
    // Both taps before either reply.
    game.Tap("YingQianToggle");
    game.Tap("FuHaoToggle");
    // Long enough for the late reply to arrive while the richest tab is showing.
    game.RunFor(1);
    EXPECT_FALSE(HallLoginUI_NewRank::Instance->IsEarningType());
    for (const NewRankInfoModel& row : HallLoginUI_NewRank::Instance->Rows())
        EXPECT_NE(row.gold, "777");
}

TEST(WebRanks, ABrokenReplyShowsItsTipAndAnUnreadableTimeStartsNoCountdown) {
    Game game;
    OpenBoards(game);
    const ExpectedErrors errors{"500"};
    const struct {
        HttpReply Reply;
        std::string Tip;
    } cases[] = {
        {HttpReply::Text("not json"), "Request Fail!"},
        {HttpReply::Text(R"({"code":"0001","msg":"Closed for the night"})"), "Closed for the night"},
        {{500, ""}, "Request Fail!"},
    };
    // The board opens on the richest tab, and tapping the tab already shown sends no request. Each
    // case therefore switches to the other one: winners, richest, winners.
    bool earnings = false;
    for (const auto& [reply, tip] : cases) {
        // Both codes get the same reply, so the case holds whichever tab is being asked for.
        game.Server().Tap().httpOverrides["V1_E_008A"] = reply;
        game.Server().Tap().httpOverrides["V1_E_008B"] = reply;
        earnings = !earnings;
        game.Tap(earnings ? "YingQianToggle" : "FuHaoToggle");
        game.RunUntil([&] { return game.ShowsText(tip); }, tip);
        EXPECT_TRUE(HallLoginUI_NewRank::Instance->Rows().empty()) << reply.body;
    }
    // Three entries, of which the bare 7 is no object and yields no row. The other two do, even
    // with a negative head, a level of 99 or an object where the nickname belongs.
    game.Server().Tap().httpOverrides["V1_E_008B"] = HttpReply::Text(
        R"({"code":"0000","data":{"bank":{"detail":[{"id":"1","headid":"-3","viplevel":"99","gold":"5000+"},7,{"nickname":{"a":1}}]},"timeconfig":{"nexttime":"never"}}})");
    // Lets the richest tab have the server's own answer again. After three cases the winners' tab
    // is the one showing, so the test must leave it before tapping it can send a new request.
    game.Server().Tap().httpOverrides.erase("V1_E_008A");
    if (earnings)
        game.Tap("FuHaoToggle");
    game.Tap("YingQianToggle");
    game.RunFor(1);
    EXPECT_EQ(HallLoginUI_NewRank::Instance->Rows().size(), 2u);
    EXPECT_EQ(game.Text("Scroll View/Grid/0/CoinNum/CoinLabel"), "5000+") << "gold that is no number shows as it came";
    // The missing space at the end shows that no countdown has written the label, as one standing
    // at zero would have added it.
    EXPECT_EQ(game.Text("Bg/Label"), "Refresh Time:0 Days 0 Hours 0 Minutes 0 Seconds");
}

namespace {

// Waits for the list itself as well as the window, because callers dereference ShownList and read
// rows by index. The last half second lets the rows be filled.
void OpenHallOfFame(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonAnchor");
    game.Tap("ButtonServerRanks");
    game.RunUntilOpen(HallLoginUI_Rank::WindowPath);
    game.RunUntil([] { return HallLoginUI_Rank::Instance->ShownList(); }, "the downloaded lists");
    game.RunFor(0.5f);
}

}  // namespace

// The figure is held between 0 and 999, and the mark means that something was cut off. So 999
// itself is unmarked, while 1500 shows the same digits with the mark.
TEST(ServerRanks, ATorpedoCountAboveNineHundredNinetyNineIsMarked) {
    EXPECT_EQ(WarheadFigureOf(1500).Text, "999");
    EXPECT_TRUE(WarheadFigureOf(1500).Max);
    EXPECT_EQ(WarheadFigureOf(20).Text, "20");
    EXPECT_FALSE(WarheadFigureOf(20).Max);
    EXPECT_EQ(WarheadFigureOf(999).Text, "999");
    EXPECT_FALSE(WarheadFigureOf(999).Max);
    EXPECT_EQ(WarheadFigureOf(-4).Text, "0");
}

TEST(ServerRanks, TheTorpedoAndGoldBoardsShowTheirPlacesAndAHeadShowsThePlayer) {
    Game game;
    OpenHallOfFame(game);
    EXPECT_EQ(HallLoginUI_Rank::Instance->ShownType(), RankType::Warhead_Rank);
    // A row carries both score nodes and shows the one for its board: bjdt for torpedoes, jbb for
    // gold. The pair is checked again after the tab changes, when they must have traded places.
    EXPECT_TRUE(game.IsShown("Grid/0/Score/bjdt"));
    EXPECT_FALSE(game.IsShown("Grid/0/Score/jbb"));
    EXPECT_TRUE(game.IsShown("Grid/0/Crown"));

    game.Tap("YingQianToggle");
    game.RunFor(0.5f);
    EXPECT_EQ(HallLoginUI_Rank::Instance->ShownType(), RankType::Gold_Rank);
    const auto* gold = HallLoginUI_Rank::Instance->ShownList();
    ASSERT_TRUE(gold);
    ASSERT_GE(gold->size(), 4u);
    // The list is keyed by place, starting at 1, while the grid's rows are named from 0. Key 4 is
    // thus the player on Grid/3.
    const tagRankInfo& fourth = *Find(*gold, 4u);
    EXPECT_TRUE(game.IsShown("Grid/0/Score/jbb"));
    EXPECT_FALSE(game.IsShown("Grid/0/Score/bjdt"));
    EXPECT_EQ(game.Text("Grid/3/RankLabel"), "4");
    EXPECT_FALSE(game.IsShown("Grid/3/Crown"));
    EXPECT_EQ(game.Text("Grid/3/NameLabel"), fourth.NickName);
    ASSERT_GE(fourth.Param, 1000) << "a figure that could take a separator";
    EXPECT_EQ(game.Text("Grid/3/Score/jbb/Label"), std::to_string(fourth.Param));

    game.Tap("Grid/3/chazhao");
    game.RunUntilOpen(UIInformationWnd::WindowPath);
}

TEST(ServerRanks, ALatePictureGoesOnlyToTheRowThatStillShowsItsPlayer) {
    Game game;
    OpenHallOfFame(game);
    const Ref<Node> row = HallLoginUI_Rank::Instance->GetNode().Find("Panel/Scroll View/Grid/0");
    const Ref<UIRankItemElement> element = row->Get<UIRankItemElement>();
    const u32 shown = element->RankInfo().dwUserID;
    const Ref<Sprite> head = row->Find<Sprite>("Head/HeadImage");
    // The list scrolls and the row now shows another player, with built-in head 5.
    tagRankInfo other = element->RankInfo();
    other.dwUserID = shown + 1;
    other.dwFaceID = 5;
    // Changes the row directly, without going through the window, so the window still has the
    // first player noted for it. SetHeader must look at what the row shows now.
    element->SetRankInfo(RankType::Warhead_Rank, other);
    const Picture before = head->GetPicture();
    // The first player's picture fails late: it would put head 0 on the row.
    HallLoginUI_Rank::Instance->SetHeader(shown, nullptr);
    EXPECT_EQ(head->GetPicture(), before);
    // This time the id matches the row, but the window was not told of that player, so the picture
    // still has to stay.
    HallLoginUI_Rank::Instance->SetHeader(other.dwUserID, nullptr);
    EXPECT_EQ(head->GetPicture(), before) << "a row that it never listed";
}

TEST(ServerRanks, APictureFindsItsPlayerOnTheRowThatNowShowsHim) {
    Game game;
    OpenHallOfFame(game);
    HallLoginUI_Rank& window = *HallLoginUI_Rank::Instance;
    // Both rows are held before the renaming, as a lookup by path afterwards would find the other
    // node.
    const Ref<Node> first = window.GetNode().Find("Panel/Scroll View/Grid/0");
    const Ref<Node> second = window.GetNode().Find("Panel/Scroll View/Grid/1");
    const u32 leader = first->Get<UIRankItemElement>()->RankInfo().dwUserID;
    // The rows swap places as the list scrolls: the first now shows the second place, the second the leader.
    first->SetName("1");
    // The node's name chooses the list entry, so it must be set before this call: a row named "1"
    // is filled with second place.
    window.SetRankItemInfo(*first);
    second->SetName("0");
    window.SetRankItemInfo(*second);
    ASSERT_EQ(second->Get<UIRankItemElement>()->RankInfo().dwUserID, leader);
    // A texture made here can get onto a head only through the SetHeader call below, so finding it
    // proves which row was chosen.
    const TexturePtr picture = Texture::FromImage(Image(8, 8, Color::White));
    window.SetHeader(leader, picture);
    EXPECT_EQ(second->Find<Sprite>("Head/HeadImage")->GetPicture().texture, picture);
    EXPECT_NE(first->Find<Sprite>("Head/HeadImage")->GetPicture().texture, picture);
}

TEST(ServerRanks, ClosingTheBoardsTakesTheHallBackToItsMainPage) {
    Game game;
    OpenHallOfFame(game);
    // The main page's bar is hidden while the boards are open, which makes its return a sign that
    // the hall has gone back.
    EXPECT_FALSE(game.IsShown("ButtonRanking"));
    game.Tap("PanelRanking/Close");
    game.RunUntil([&] { return game.IsShown("ButtonRanking"); }, "the main page's bar");
    EXPECT_FALSE(game.IsShown("PanelRanking/Panel"));
}

namespace {

// The boards opened while one of the two downloads of the lists goes unanswered.
void OpenWithoutAnswer(Game& game) {
    ReachMainPage(game);
    // The tip comes up on the main page, before the boards are opened, since the lists are fetched
    // ahead of them. Waiting for it first means that the window opens after the failure and not
    // during the download.
    game.RunUntil([&] { return game.ShowsText("Request Fail!"); }, "the failure's tip", 30);
    game.Tap("ButtonAnchor");
    game.Tap("ButtonServerRanks");
    game.RunUntilOpen(HallLoginUI_Rank::WindowPath);
    game.RunFor(1);
    EXPECT_FALSE(HallLoginUI_Rank::Instance->ShownList());
    EXPECT_FALSE(game.IsShown("PanelRanking/Panel/Scroll View"));
    EXPECT_TRUE(game.IsShown("PanelRanking/Panel/NoneRank"));
}

}  // namespace

// Either failure says so, on the screen and in the log.
TEST(ServerRanks, ListsThatHaveNotComeShowAnEmptyBoardRatherThanBlankRows) {
    const ExpectedErrors errors{"the names of the rank lists"};
    // The override has to be in place before the game runs, because the lists are requested on the
    // way to the main page.
    Game game({.Prepare = [](Game& game) {
        game.Server().Tap().httpOverrides["/getfish/api/getfish/getxmlname"] = HttpReply::NoAnswer();
    }});
    OpenWithoutAnswer(game);
}

TEST(ServerRanks, AListThatDoesNotComeIsReportedToo) {
    const ExpectedErrors errors{"The rank lists did not come"};
    // Here the names do arrive and the list file does not, so the failure falls in the second step
    // and logs a different message.
    Game game({.Prepare = [](Game& game) {
        game.Server().Tap().httpOverrides["/published/ranks.xml"] = HttpReply::NoAnswer();
    }});
    OpenWithoutAnswer(game);
}
