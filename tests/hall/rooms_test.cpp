// The carousel, the table picker and private tables.

#include "tests/hall/rooms_test.h"

#include "config/fish_config.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "platform/accounts/account_data.h"
#include "player/managers/requests.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_logic.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"

namespace {

// Wraps hand-made rows as the server's table list, so that a test can push a list of its own
// choosing.
LC_Cmd_SmallRoom ListOf(Tail<tagTableInfo> tables) {
    LC_Cmd_SmallRoom list;
    list.SetPart(std::move(tables));
    return list;
}

// Seats are filled from the first, with the user ids 100, 101 and so on. `players` must not exceed
// the length of `UserInfo`; four is the most that the tests here pass.
tagTableInfo TableWith(u16 id, u32 players, bool boss = false) {
    tagTableInfo table{.RoomID = id, .HasBoss = boss};
    for (u32 seat = 0; seat < players; ++seat)
        table.UserInfo[seat].UserID = 100 + seat;
    return table;
}

// The number is text too, so that a case can leave its box empty. The page for joining must be
// open already, and the caller waits for the outcome.
void TryPrivateTable(Game& game, std::string_view number, std::string_view password) {
    game.Type("RoomID/Sprite", number);
    game.Type("Password/Sprite", password);
    game.Tap("JoinRoom/btn");
}

TEST(Carousel, TheArrowsGoRoundAndThePositionIsSaved) {
    Game game;
    ReachCarousel(game);
    EXPECT_TRUE(game.IsShown("Item/0/tips"));
    EXPECT_EQ(game.Text("Item/1/rate"), "Unlock 30 times cannon");

    // Cards go by number, not by position: from card 0, Left wraps round to 49, Right comes back
    // to 0, and Right again brings 2.
    for (const auto& [arrow, card] : {std::pair{"Left", "49"}, {"Right", "0"}, {"Right", "2"}}) {
        const std::string path = std::string("Scroll View/Item/") + card;
        // The card must be out of reach before the arrow is tapped, or the check after it would
        // prove nothing.
        EXPECT_FALSE(game.CanTap(path));
        game.Tap(std::string("Panel/Button/") + arrow);
        game.RunFor(2);
        EXPECT_TRUE(game.CanTap(path)) << card;
    }
    EXPECT_EQ(game.Text("Panel/GoPlayButton"), game.Text("ButtonStart")) << "Quick start has one name.";
    game.Tap("Panel/GoPlayButton");
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 0);
    // A fresh object reads what was stored, not what the running game holds in its instance. The
    // index counts positions: Left, Right, Right from 0 ends at 1, though the card there is number
    // 2.
    AccountData saved;
    saved.ReadAutoLogin();
    EXPECT_EQ(saved.AutoInfo.SelectRoomIndex, 1);
}

TEST(Carousel, AMissingTypeHasNoCardAndAWildPositionIsClamped) {
    Game game;
    ReachMainPage(game);
    FishConfig::Instance().m_TableInfo.m_TableConfig.erase(6);
    // Position 200 lies far past the last card. It has to be set before the carousel opens, and
    // must come to rest where the last cards, 48 and 49, take taps.
    AccountData::Instance().AutoInfo.SelectRoomIndex = 200;
    game.Tap("ButtonEntertainment");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Scroll View/Item/6"));
    EXPECT_TRUE(game.CanTap("Scroll View/Item/48"));
    EXPECT_TRUE(game.CanTap("Scroll View/Item/49"));
}

TEST(Carousel, TheVipRoomNeedsALevelAndTimeLeft) {
    Game game;
    ReachMainPage(game);
    // Position 4 opens the carousel with card 48 within reach, so no arrow is needed.
    AccountData::Instance().AutoInfo.SelectRoomIndex = 4;
    game.Tap("ButtonEntertainment");
    game.Tap("Scroll View/Item/48");
    RunUntilKeyShown(game, "ohtertext223");

    // The level is raised on both sides, since the sandbox's account and the client's role each
    // hold their own.
    game.Server().Player().role.VipLevel = 1;
    Me().SetVipLevel(1);
    FishConfig::Instance().m_VipConfig.VipMap.at(1).GoldTableDayMin = 10;
    // Ten minutes are 600 seconds: with 592 used, 8 are left and the room refuses; with 591 used,
    // 9 are left and it lets the player in. The two values pin the boundary.
    Me().SetGoldFishTime(592);
    game.Tap("Scroll View/Item/48");
    RunUntilKeyShown(game, "ohtertext222");

    Me().SetGoldFishTime(591);
    game.Tap("Scroll View/Item/48");
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 48);
    EXPECT_TRUE(SceneLogic::IsGoldFishScene);
}

TEST(TablePicker, PollsTheSelectedTabAndSeatsThePlayerWithTheBotsItShowed) {
    Game game;
    ReachPicker(game);
    const sandbox::CommandLog& received = game.Server().Tap().received;
    EXPECT_EQ(received.Last<CL_Cmd_SmallRoom>().RoomType, TidePools);
    game.Tap("btnview/item/61");
    game.RunFor(11);
    // The count runs from the start of the game, so it holds the first tab's requests as well as
    // those for tab 61. A different polling interval changes it.
    EXPECT_EQ(received.Count(CMD_CL_Cmd_SelectRoomSit), 4u);
    EXPECT_EQ(received.Last<CL_Cmd_SmallRoom>().RoomType, 61);

    // The busy table is taken from the list that the sandbox really sent. Its row shows three of
    // four seats taken, so with the player the table must have four.
    const tagTableInfo busy = game.Server().Tap().sent.Last<LC_Cmd_SmallRoom>().Array.at(3);
    const std::string row = "room/item/" + std::to_string(busy.RoomID);
    EXPECT_EQ(game.Text(row + "/num/Label"), "3/4");
    game.Tap(row);
    sandbox::Table& table = RunUntilSeated(game);
    EXPECT_EQ(table.Id(), busy.RoomID);
    EXPECT_EQ(table.Seats().size(), 4u);

    // The rows on offer are not tables yet: after 13 more seconds the sandbox still has just the
    // one where the player sits.
    game.RunFor(13);
    EXPECT_EQ(game.Server().Get<sandbox::Tables>().All().size(), 1u);
}

TEST(TablePicker, FullTablesAreRefusedAndQuickJoinAlsoSkipsBosses) {
    Game game;
    ReachPicker(game);
    // Muted requests get no answer but are still recorded. Without this the sandbox's next list
    // would replace the pushed one.
    game.Server().Tap().muted = {CMD_CL_Cmd_SelectRoomSit, CMD_CL_JoinTable};
    // Number 21 comes twice, and the later entry, with four players, is the one that counts: the
    // tap is refused as full. Quick join then finds a full table and one with a boss, and has
    // nowhere to go.
    Push(game, ListOf({TableWith(21, 1), TableWith(21, 4), TableWith(22, 1, true)}));
    game.Tap("room/item/21");
    RunUntilKeyShown(game, "RoomErrorText2");
    game.Tap("room/item/6");  // Left over from the longer list.
    game.Tap("FastJoinRoom");
    RunUntilKeyShown(game, "ohtertext271");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_JoinTable), 0u);

    // 21 is full and 22 has a boss, so 23, with one seat free, is taken before the empty 24.
    Push(game, ListOf({TableWith(21, 4), TableWith(22, 1, true), TableWith(23, 3), TableWith(24, 0)}));
    game.Tap("FastJoinRoom");
    game.RunFor(0.5f);
    const auto join = game.Server().Tap().received.Last<CL_Cmd_JoinTable>();
    EXPECT_EQ(std::tuple(join.bTableID, join.Type), std::tuple(23, 1));
}

TEST(PrivateTables, CreatingOneCostsDiamondsAndAFriendCanJoinIt) {
    Game game;
    ReachPicker(game);
    game.Tap("MySelectRoom/CreateRoom");
    // Five digits are one too few; the six typed next are accepted.
    game.Type("Create/password", "12345");
    game.Tap("Create/Create");
    RunUntilKeyShown(game, "Ec_BindPhone_psemtpy");

    game.Type("Create/password", "123456");
    const u32 diamonds = Me().GetCurrency();
    // The price is 5, so 4 is the largest balance that must be refused. Only the client's figure
    // is lowered, and it is put back before the real purchase.
    Me().SetCurrency(4);
    game.Tap("Create/Create");
    RunUntilKeyShown(game, "publictext24");
    Me().SetCurrency(diamonds);
    game.Tap("Create/Create");
    sandbox::Table& table = RunUntilSeated(game);
    EXPECT_EQ(Me().GetCurrency(), diamonds - 5);

    sandbox::Peer guest(game.Server());
    // The password typed as text travels as a number.
    const auto join = MakeCommand<CL_Cmd_JoinTable>(u8{0}, table.Id(), u32{123456}, u8{2});
    EXPECT_TRUE(guest.Ask<LC_Cmd_JoinTableResult>(join).Result);
    EXPECT_EQ(table.HumanCount(), 2);
}

TEST(PrivateTables, JoiningOneNeedsItsNumberAndPassword) {
    Game game;
    ReachPicker(game);
    // A second connection owns the table, so the player comes to it as a stranger.
    sandbox::Peer owner(game.Server());
    const u16 id = owner.Ask<LC_Cmd_JoinTableResult>(MakeCommand<CL_CreateTable>(TidePools, u32{654321})).TableID;
    const std::string number = std::to_string(id);

    game.Tap("MySelectRoom/JoinRoom");
    // Each row spoils one entry of a correct pair: no number, no password, a number without a
    // table, a wrong password. The correct pair comes last because it leaves the picker for the
    // table.
    const std::array<std::string, 3> refusals[]{{"", "654321", "ohtertext204"},
                                                {number, "", "ohtertext205"},
                                                {"999", "654321", "RoomErrorText5"},
                                                {number, "111111", "RoomErrorText1"}};
    for (const auto& [table, password, key] : refusals) {
        TryPrivateTable(game, table, password);
        RunUntilKeyShown(game, key);
    }
    TryPrivateTable(game, number, "654321");
    EXPECT_EQ(RunUntilSeated(game).Id(), id);
}

}  // namespace

// The server's codes that the shipped texts do not know still tell the player that it failed, and with which code.
TEST(PrivateTables, ARefusalWithACodeThatNoTextNamesStillSaysSo) {
    Game game;
    ReachPicker(game);
    // Looking up either text logs an error, so both are announced before the first refusal is
    // pushed.
    const ExpectedErrors errors{"the string table has no \"RoomErrorText200\"",
                                "the string table has no \"RoomErrorText201\""};
    LC_CetTableType lookup;
    lookup.ResCode = 200;
    Push(game, lookup);
    game.RunUntil([&] { return game.ShowsText(KeyText("RoomErrorText", 200)); }, "the lookup's refusal");
    LC_Cmd_JoinTableResult join;
    // A code other than the lookup's, so that the first refusal, if still on screen, cannot
    // satisfy the second wait.
    join.ResErrorCode = 201;
    Push(game, join);
    game.RunUntil([&] { return game.ShowsText(KeyText("RoomErrorText", 201)); }, "the join's refusal");
}
