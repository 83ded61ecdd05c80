/*
 * Plays the big match and the scheduled matches from entry to result, with the client and the
 * sandbox server running together. The helpers first make the outcome predictable, with few shots,
 * an empty table and certain catches, and the tests then compare the words on the screen with the
 * client's player and the server's record of the same player. Where a test sets a number by hand,
 * it sets it on both sides, because each keeps its own count. Other tests push a list of standings
 * themselves, change the game's clock, or repeat a layout check at several screen sizes.
 */
#include "config/fish_config.h"
#include "core/logic/logic_manager.h"
#include "core/runtime_info.h"
#include "core/string_table.h"
#include "net/protocol/commands/month.h"
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/table.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/matches/big_match.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene_hud/matches/big_match_rank.h"
#include "scene_hud/matches/big_match_result.h"
#include "scene_hud/matches/scene_match_guide.h"
#include "scene_hud/matches/scene_match_rank.h"
#include "tests/rig/cover.h"
#include "tests/scene_hud/match_play.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 Turtle = 17;

bool InTheHall() {
    return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL;
}

// Only for a player who is seated, since the table found is dereferenced at once.
sandbox::Table& TableOfPlayer(Game& game) {
    return *game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player());
}

// Holds the finger on a fish that keeps still until the server has seen it caught.
void ShootAt(Game& game, u16 fishId) {
    // The position is read once, before the wait, so a fish that swam on would leave the finger
    // behind. The client must already know the fish.
    game.PointerDown(SceneRuntime::FishMgr().FindFishByID(fishId)->ScreenPos());
    game.RunUntil([&] { return !TableOfPlayer(game).Fish().Find(fishId); }, "the catch");
    // Lifting the finger at the catch matters in a short entry, where further shots would use up
    // what is left.
    game.PointerUp();
}

// Entries of a few shots, so that one is played out in seconds. The client and the sandbox must count alike.
void ShortenEntries(Game& game, i32 shots) {
    // Called before the entry is taken, so that the table starts with this number of shots.
    FishConfig::Instance().m_BigMonthConfig.BulletCount = shots;
    game.Server().Get<sandbox::BigMatch>().BulletCount = shots;
}

void KeepTableQuiet(Game& game) {
    // Without bots and new fish, just what the test places can be caught, and a hit is sure to
    // catch it. The whole set of controls is replaced, so one that is not named here goes back to
    // its default.
    game.Server().Get<sandbox::Tables>().Controls = {
        .Bots = false, .Spawning = false, .Catches = sandbox::Luck::AlwaysCatch};
}

TEST(BigMatchWindows, AnEntryIsPlayedToItsResultAndTheCountdownLeavesTheTable) {
    Game game;
    OpenBigMatch(game);
    ShortenEntries(game, 6);
    KeepTableQuiet(game);
    // Read before the entry is taken, to compare with the count after it.
    const i16 freeEntries = Me().GetBigMatchSurplusFreeCount();
    game.Tap("button/free");
    RunUntilSeated(game);
    game.RunFor(0.5f);
    EXPECT_EQ(Me().GetBigMatchSurplusFreeCount(), freeEntries - 1);
    EXPECT_EQ(game.Text("bullet/bg/value"), "6");

    ShootAt(game, PlaceFish(game, Turtle));
    game.RunUntil([] { return Me().GetBigMatchToDayIntegral() > 0; }, "the day's points");
    EXPECT_EQ(game.Text("source/bg/value"), ToText(Me().GetBigMatchToDayIntegral()));
    // Fires off the remaining shots by holding the finger on the water. The result opens when the
    // entry is used up, and the finger has to be lifted by hand after that.
    game.PointerDown({640, 500});
    game.RunUntilOpen(BigMatchResult::WindowPath);
    game.PointerUp();
    // These five tenths of a second are the 5 taken off the countdown in the check of its button
    // below.
    game.RunFor(0.5f);

    const tagRoleInfo& role = game.Server().Player().role;
    // The server counts the shots fired and the table shows those left: 6 fired out of 6 read as
    // 0.
    EXPECT_EQ(role.BigMatchBulletCount, 6);
    EXPECT_EQ(game.Text("bg/fishinginter/Label"), ToText(role.BigMatchWeekIntegral));
    EXPECT_EQ(game.Text("bg/challengeplus/Label"), "0%") << "a free entry earns no challenge bonus";
    EXPECT_EQ(game.Text("bg/farm/name"), Me().GetNickName());
    EXPECT_EQ(game.Text("bullet/bg/value"), "0");
    EXPECT_EQ(game.Text("button/break/Label"), BigMatchResult::CountdownText(BigMatchResult::CountdownTenths - 5));

    // Nothing is pressed: the countdown itself has to take the player back to the hall.
    game.RunUntil(InTheHall, "the countdown to end", 16);
    game.Tap("ButtonBigMatch");
    game.RunUntilOpen(BigMatch::WindowPath);
    // The tournament's window, opened afresh from the hall, must show the same points that the
    // server has recorded.
    EXPECT_EQ(game.Text("bg/2/jf/value"), std::to_string(role.BigMatchWeekIntegral));
    EXPECT_EQ(game.Text("bg/2/today/value"), std::to_string(role.BigMatchToDayIntegral));
}

TEST(BigMatchWindows, LeftoverShotsAreConfirmedAndAPlayerWhoCannotPayIsNotSent) {
    Game game;
    OpenBigMatch(game);
    ShortenEntries(game, 6);
    tagRoleInfo& role = game.Server().Player().role;
    // The free entries are set to none on both sides by hand. The diamonds go through the server's
    // inventory, and the half second after it lets the client hear of the loss.
    role.BaiMatchSurplusFreeCount = 0;
    Me().SetBigMatchSurplusFreeCount(0);
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Diamonds, -1'000'000);
    game.RunFor(0.5f);

    game.Tap("button/free");
    game.RunFor(0.5f);
    // With neither a free entry nor diamonds, the client does not even ask for a seat.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_JoinTable), 0u);

    // Two shots of an earlier entry count as fired, which leaves 6 - 2 = 4 to play. The player
    // still cannot pay, so getting to the table shows that the rest of an entry costs nothing.
    role.BigMatchBulletCount = 2;
    Me().SetBigMatchBulletCount(2);
    game.Tap("button/free");
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("ohtertext266")));
    // Confirms that the shots left over are to be played on.
    game.Tap("LeftBtn");
    RunUntilSeated(game);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("bullet/bg/value"), "4") << "the shots left are played on, for nothing";
}

TEST(BigMatchWindows, TheOpeningTimesTheCountdownAndThePrizesReadAsThePlayerExpects) {
    Game game;
    OpenBigMatch(game);
    TableInfo& table = FishConfig::Instance().m_TableInfo.m_TableConfig.at(BigMatch::TableType);
    // The two openings have different hours on purpose: the text names both days, but gives the
    // hours of the second entry.
    table.DateOpen = {{.WeekDay = 1, .BeginHour = 20, .EndHour = 22}, {.WeekDay = 5, .BeginHour = 19, .EndHour = 21}};
    EXPECT_EQ(BigMatch::GeOpenTime(), "Open Monday,Friday, 19:00-21:00");
    table.DateOpen.clear();
    EXPECT_EQ(BigMatch::GeOpenTime(), StringTable::GetString("YuChang09"));

    // The numbers are tenths of a second. From 10 upwards whole seconds are shown, so 149, or 14.9
    // seconds, still reads 15; below 10 the tenths themselves appear, as 9 gives 0.9.
    const std::pair<i32, std::string> countdown[] = {{150, "15"}, {149, "15"}, {10, "1"}, {9, "0.9"}, {1, "0.1"}};
    for (const auto& [tenths, shown] : countdown)
        EXPECT_EQ(BigMatchResult::CountdownText(tenths), StringTable::GetString("publictext16") + "(" + shown + ")");

    // A prize whose reward holds no item leaves its cell as it was.
    const std::string before = game.Text("view/grid/2/icon/num");
    // The second prize loses its items while the first gets a number that stands out, so that a
    // cell written anew can be told from one left alone.
    const u16 second = FishConfig::Instance().m_BigMonthConfig.DayRewards.at(1).RewardID;
    FishConfig::Instance().m_RewardConfig.RewardMap.at(second).RewardItemVec.clear();
    FishConfig::Instance()
        .m_RewardConfig.RewardMap.at(FishConfig::Instance().m_BigMonthConfig.DayRewards.at(0).RewardID)
        .RewardItemVec.at(0)
        .ItemSum = 7;
    // The configuration was changed after the window had been filled, so the cells are filled
    // again by hand.
    BigMatch::Instance->UpdateRankInfo();
    EXPECT_EQ(game.Text("view/grid/2/icon/num"), before);
    EXPECT_EQ(game.Text("view/grid/0/icon/num"), "X7");
    EXPECT_EQ(game.Text("view/grid/1/icon/num"), "X7");
}

// The ranking lists what each place wins, of the day and of the week, in the configuration's order.
TEST(BigMatchWindows, TheRankingListsThePrizesOfTheDayAndOfTheWeek) {
    Game game;
    OpenBigMatch(game);
    game.Tap("button/weekrank");
    game.RunUntilOpen(BigMatchRank::WindowPath);
    game.RunFor(0.5f);
    const tagBigMonthConfig& rules = FishConfig::Instance().m_BigMonthConfig;
    for (const auto& [list, prizes] :
         {std::pair{"Day/Prizes/Grid", &rules.DayRewards}, {"Week/Prizes/Grid", &rules.WeekRewards}}) {
        const Ref<Node> grid = game.Find(list);
        // Asserted, since the loop below takes a row for each prize and would otherwise reach past
        // the last one.
        ASSERT_EQ(grid->Children().size(), prizes->size()) << list;
        for (std::size_t i = 0; i < prizes->size(); ++i) {
            const BigMonthRewards& prize = (*prizes)[i];
            const Ref<Node> row = grid->Child(static_cast<int>(i));
            // A row shows the first item of its reward, so the number and the picture are both
            // compared with that one.
            const tagItemOnce item = FishConfig::Instance().GetRewardOnceByID(prize.RewardID)->RewardItemVec.at(0);
            EXPECT_EQ(row->Find("icon/num")->Get<Label>()->Text(), Format("X{0}", item.ItemSum)) << list << " " << i;
            EXPECT_EQ(row->Find("icon")->Get<Sprite>()->SpriteName(), ToText(item.ItemID));
            EXPECT_THAT(row->Find("places")->Get<Label>()->Text(), testing::HasSubstr(ToText(prize.BeginRank)));
        }
    }
    // Named together with its window, because the tournament behind it has a close button of its
    // own.
    game.Tap("BigMatchRank/close");
    game.RunUntilClosed(BigMatchRank::WindowPath);
    EXPECT_TRUE(game.CanTap("button/free")) << "the tournament is in front again";
}

// The ranking and the rules each stand in a frame of their own over the whole of the tournament's, at every shape of
// the screen: nothing of the tournament shows round them and none of its buttons can be pressed through them, while
// their own words stay inside their frame.
struct CoverCase {
    const char* name;
    int width;
    int height;
    // Chooses what covers the tournament: its rules if true, the ranking if false.
    bool rules;

    // GoogleTest calls this to name the case in its messages; without it the structure would be
    // printed as raw bytes.
    friend void PrintTo(const CoverCase& shape, std::ostream* out) { *out << shape.name; }
};

// Holds no game, because each case needs one made for its own size of screen.
class TournamentCover : public testing::TestWithParam<CoverCase> {};

TEST_P(TournamentCover, HidesTheWholeTournamentWindow) {
    Game game({.Width = GetParam().width, .Height = GetParam().height, .Shape = ScreenShape::Phone});
    OpenBigMatch(game);
    // The window is open already; this fetches its node.
    const Ref<Node> entry = game.RunUntilOpen(BigMatch::WindowPath);
    Ref<Node> cover;
    if (GetParam().rules) {
        game.Tap("button/gz");
        // The rules are a node inside the tournament's window, while the ranking is a window of
        // its own. The check of the touch points has to allow for both.
        cover = entry->Find("GZ");
    } else {
        game.Tap("button/weekrank");
        cover = game.RunUntilOpen(BigMatchRank::WindowPath);
    }
    game.RunFor(0.5f);
    ASSERT_TRUE(cover && cover->IsActiveInTree());

    // Measures a dialog's frame, title and close button, in that order. The frame must stay first,
    // since the check of the words takes it as covers[0].
    const auto frameOf = [](const Ref<Node>& dialog) {
        return std::vector{dialog->Find("Frame")->Get<Widget>()->WorldRect(), Drawn(dialog->Find("Title")),
                           Drawn(dialog->Find("close"))};
    };
    const std::vector<Rect> covers = frameOf(cover);
    for (const Rect& part : frameOf(entry)) {
        // Each part of the tournament must lie wholly within a single part of the cover; being
        // hidden by two of them together does not count.
        EXPECT_TRUE(std::ranges::any_of(covers, [&](const Rect& over) { return over.Contains(part); }))
            << "a part of the tournament's frame shows round the cover";
    }
    bool closes = false;
    for (const auto& [node, point] : game.TouchPoints()) {
        // Fails for a button that belongs to the tournament but not to the cover. The second half
        // spares the buttons of the rules, which lie inside both.
        EXPECT_FALSE(node->IsInside(*entry) && !node->IsInside(*cover)) << node->Name() << " can be pressed";
        closes |= node == cover->Find("close");
    }
    EXPECT_TRUE(closes) << "its own close button";
    cover->Visit([&](Node& node) {
        const Ref<Label> label = node.Get<Label>();
        // The title is left out because it is a part of its own beside the frame, and its words
        // need not lie within the frame.
        if (label && node.IsActiveInTree() && !label->ShownText().empty() && !node.IsInside(*cover->Find("Title"))) {
            EXPECT_TRUE(covers[0].Contains(WordsOf(*label))) << label->ShownText();
        }
    });
}

// Pairs each of three screen shapes with both covers. The names end up in the names of the tests,
// so they must differ and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TournamentCover,
    testing::Values(CoverCase{"Ranking1280x720", 1280, 720, false}, CoverCase{"Ranking1440x720", 1440, 720, false},
                    CoverCase{"Ranking1024x768", 1024, 768, false}, CoverCase{"Rules1280x720", 1280, 720, true},
                    CoverCase{"Rules1440x720", 1440, 720, true}, CoverCase{"Rules1024x768", 1024, 768, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The round of the first match ends ten minutes after noon; the player comes shortly before.
GameOptions LateInTheRound() {
    // Starts at 12:08, two minutes before the round ends at 12:10: time enough to catch a fish and
    // read the standings, and a short wait for the end.
    return {.Prepare = [](Game& game) { game.Time().SetUtcNow(*DateTime::Make(2025, 6, 18, 12, 8, 0)); }};
}

std::string ScoreText(u32 score) {
    return StringTable::Fill("ohtertext6", score);
}

// The sign-up button of the contest window's row for that match.
Ref<Node> SignUpOf(Game& game, std::string_view match) {
    // The rows appear some time after the window does, so looking for a name at once could miss a
    // match that is about to be listed.
    game.RunUntil([&] { return game.IsShown("matchView/Grid/matchitem"); }, "the matches");
    game.RunFor(0.5f);
    for (Node* row : game.Find("matchView/Grid")->Children()) {
        if (row->Find("matchName")->Get<Label>()->Text() == match)
            return row->Find("false");
    }
    // A missing match is recorded as a failure of the test with its name, and the caller gets
    // null.
    ADD_FAILURE() << "no row for " << match;
    return nullptr;
}

// Early in a round of the Captain's Cup, which costs 2,000 gold and may be entered as soon as one has signed up.
TEST(MatchWindows, ADoubleClickOnSignUpSignsUpOncePaysOnceAndEntersNothing) {
    Game game({.Prepare = [](Game& game) { game.Time().SetUtcNow(*DateTime::Make(2025, 6, 18, 12, 2, 0)); }});
    ReachMainPage(game);
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    game.Tap("ButtonFreeMatch");
    game.RunUntilOpen(HallLoginUI_Contest::WindowPath);
    const u32 gold = game.Server().Player().role.dwGlobeNum;
    // After a sign-up the row offers the entry instead, so the second press of the double click
    // could land on that button. The count of CMD_CL_JoinMonth below rules this out.
    game.DoubleTap(SignUpOf(game, "Captain's Cup"));
    game.RunFor(2);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SignUpMonth), 1u);
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, gold - 2000) << "the fee, once";
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_JoinMonth), 0u) << "the second press is not an entry";
    EXPECT_TRUE(game.IsOpen(HallLoginUI_Contest::WindowPath));
}

TEST(MatchWindows, AMatchIsPlayedToItsResultWhileTheStandingsMove) {
    Game game(LateInTheRound());
    EnterMatch(game);
    KeepTableQuiet(game);
    ShootAt(game, PlaceFish(game, Turtle));
    game.RunUntil([] { return Me().GetMonthScore() > 0; }, "the match score");
    // Gives the standings time to take in the new score before the window is compared with it.
    game.RunFor(3.5f);

    game.Tap("MatchPattern/Rank");
    game.RunUntilOpen(SceneMatchRank::WindowPath);
    game.RunFor(0.5f);
    const auto* leaders = PlayerRole::Instance().MonthManager().GetMonthList();
    ASSERT_TRUE(leaders);
    EXPECT_EQ(game.Text("MyRanking/Score"), ScoreText(Me().GetMonthScore()));
    // The player's place counts from 0 and the window's from 1, so index 0 reads "1".
    EXPECT_EQ(game.Text("MyRanking/RankLabel"), std::to_string(Me().GetMonthIndex() + 1));
    EXPECT_EQ(game.Text("Ranking1/Name"), (*leaders)[0].NickName);
    EXPECT_EQ(game.Text("Ranking1/Score"), ScoreText((*leaders)[0].Score));
    EXPECT_TRUE(game.ShowsText(StringTable::Fill("ohtertext7", "Reef Sprint")));

    // The player has stopped shooting, so a change in the first row's score shows that the
    // standings are renewed while the window is open.
    const std::string leader = game.Text("Ranking1/Score");
    game.RunUntil([&] { return game.Text("Ranking1/Score") != leader; }, "the standings to move", 10);

    game.Tap("Close_Btn");
    // Up to two minutes of the round are left, which the limit of 150 seconds covers with some to
    // spare.
    game.RunUntil([&] { return InTheHall() && game.ShowsText(StringTable::GetString("Month_Overtext")); },
                  "the end of the round", 150);
    EXPECT_FALSE(Me().IsInMatch());
}

TEST(MatchWindows, TheStandingsTakeTheListAsFarAsItGoesAndATapShowsWhoThatIs) {
    Game game;
    EnterMatch(game);
    // Keeps the server's own lists away, which would otherwise overwrite the rows that the test
    // fills.
    game.Server().Tap().muted.insert(CMD_LC_MonthList);
    game.Tap("MatchPattern/Rank");
    game.RunUntilOpen(SceneMatchRank::WindowPath);

    const u32 me = Me().GetUserID();
    LC_Cmd_MonthList list;
    list.MonthID = Me().GetMonthID();
    // Entry i gets the ID 1000 + i, the place i and the score 10 * i, except that entry 1 is given
    // place 4, so that a row's number can be told from the place it shows.
    for (u32 i = 0; i < list.MonthInfo.size(); ++i)
        list.MonthInfo[i] = {1000 + i, i == 1 ? 4 : i, "Rival" + std::to_string(i), 10 * i, 0, 0};
    // Makes the fourth row the player's own, for the check of its button at the end.
    list.MonthInfo[3].dwUserID = me;
    game.Server().Tap().muted.clear();
    Push(game, list);
    // Place 4 counts from 0 and so reads "5", although it stands in the second row. The crown
    // follows the place too: the second row has none, and the first has the picture for place 0.
    EXPECT_EQ(game.Text("Ranking2/RankLabel"), "5");
    EXPECT_FALSE(game.IsShown("Ranking2/crow"));
    EXPECT_EQ(game.Find("Ranking1/crow")->Get<Sprite>()->GetPicture().name, SceneMatchRankItem::one);
    EXPECT_EQ(game.Text("Ranking4/Name"), "Rival3");

    // An ID of 0 ends the list at its second entry, so just the first row is renewed.
    list.MonthInfo[1].dwUserID = 0;
    list.MonthInfo[0].NickName = "Leader";
    Push(game, list);
    EXPECT_EQ(game.Text("Ranking1/Name"), "Leader");
    EXPECT_EQ(game.Text("Ranking2/Name"), "Rival1") << "rows the list does not reach keep what they showed";

    game.Tap("Ranking1/Search_Btn");
    game.RunFor(0.3f);
    // The first row stands for entry 0, whose ID is 1000 + 0.
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_QueryUserByGameID>().GameID, 1000u);
    const size_t queries = game.Server().Tap().received.Count(CMD_CL_QueryUserByGameID);
    game.Tap("Ranking4/Search_Btn");
    game.RunFor(0.3f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_QueryUserByGameID), queries) << "the player's own row";
}

// Five bytes, the flag and then the user's ID with its lowest byte first: flag 1 and ID 0x01020304
// give 1, 4, 3, 2, 1. The guide's own file must have the same layout, since the test compares the
// two byte by byte.
Bytes GuideFile(u8 flag, u32 userId) {
    return {flag, static_cast<u8>(userId), static_cast<u8>(userId >> 8), static_cast<u8>(userId >> 16),
            static_cast<u8>(userId >> 24)};
}

TEST(MatchGuide, IsShownOncePerPlayerAndLeadsToTheHall) {
    Game game;
    SitAtTable(game);
    const u32 me = Me().GetUserID();
    // The guide is shown if there is no file, if the file names another player, or if it is too
    // short with 3 bytes instead of 5. Only a complete file with this player's ID keeps it away.
    const std::pair<std::optional<Bytes>, bool> files[] = {
        {std::nullopt, true},
        {GuideFile(1, me + 1), true},
        {Bytes{1, 2, 3}, true},
        {GuideFile(1, me), false},
    };
    for (const auto& [file, shown] : files) {
        // Clears what the case before has left, as showing the guide writes the file.
        RuntimeInfo::DeleteLocalFile(SceneMatchGuide::FileName);
        if (file)
            RuntimeInfo::SaveLocalFile(SceneMatchGuide::FileName, *file);
        SceneMatchGuide guide;
        guide.ShowSceneMatchGuide();
        // By the second call the file already names this player; the guide opened by the first
        // must stay on the screen all the same.
        guide.ShowSceneMatchGuide();
        game.RunFor(0.2f);
        EXPECT_EQ(game.IsShown("Go"), shown);
        // Showing the guide leaves a complete file for this player, even over a broken one or
        // another player's. When it is not shown, the file stays as it was.
        EXPECT_EQ(RuntimeInfo::GetLocalFile(SceneMatchGuide::FileName), shown ? std::optional(GuideFile(1, me)) : file);
        if (shown)
            guide.CloseWindow();
        game.RunFor(0.2f);
    }

    // Without the file the guide counts as unseen, so it opens once more for its button to be
    // pressed.
    RuntimeInfo::DeleteLocalFile(SceneMatchGuide::FileName);
    SceneMatchGuide guide;
    guide.ShowSceneMatchGuide();
    game.Tap("Go");
    game.RunUntil(InTheHall, "the hall");
}

}  // namespace
