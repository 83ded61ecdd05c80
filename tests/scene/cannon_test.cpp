/*
 * Plays the client's cannon and seat plate against a sandbox server that the test can reach into.
 * Taps and holds go in through game, RunFor and RunUntil move time on, and results are read from
 * the scene's nodes, the player data and the server's own tables. Server and client each keep
 * their own gold and unlocked bets, so a test that writes such a value directly sets it on both
 * sides. Nodes are found by path, so renaming one in the scene breaks the lookups here. EnergyPool
 * is tested without a scene, with the time passed in.
 */
#include <set>

#include "config/settings/battle_settings.h"
#include "core/string_table.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "global_ui/exit_windows.h"
#include "net/protocol/int256.h"
#include "player/roles/role_me.h"
#include "player_data/chat/chat_markers.h"
#include "sandbox/features/inventory.h"
#include "sandbox/testing/peer.h"
#include "scene/cannon/chat_bubble.h"
#include "scene/fish/fish.h"
#include "scene/fish/path_manager.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"
#include "tests/scene/scene_test.h"
#include "ui/widgets/label.h"

namespace {

class Cannon : public SceneTest {
protected:
    // Needs a seat at a table, since MySelf() is used unchecked.
    static Launcher& Mine() { return Seats().MySelf()->Launcher; }

    // The 0.2 s after the release count too: a hold of 2 seconds moves the game on by 2.2.
    void Hold(Vec2 point, f32 seconds) {
        game.PointerDown(point);
        game.RunFor(seconds);
        game.PointerUp();
        game.RunFor(0.2f);
    }
};

// The net of the bullet that the server has seen hit, while it shows.
Node* OpenNet() {
    // Nets are looked for among the scene's roots. The result is null while none is active, which
    // is what the test below waits on.
    for (Node* root : Node::Roots()) {
        if (root->Name().starts_with("LauncherHit") && root->IsActive())
            return root;
    }
    return nullptr;
}

class CannonAtSeat : public Cannon, public testing::WithParamInterface<ServerSeatId> {};

TEST_P(CannonAtSeat, PointsAtTheTouchAndOpensItsNetOnTheFishThere) {
    SitAtTable(game, {.Seat = GetParam()});
    // With chance taken out, one hit is enough to remove the fish, and the wait for the server
    // relies on that.
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::AlwaysCatch;
    const Ref<Fish> fish = Place();
    // The id and the place are noted now, because the fish is killed before they are needed.
    const u16 fishId = fish->FishID();
    const Vec2 target = fish->ScreenPos();
    const Camera& camera = *Camera::Main();
    const f32 halfLength = PathManager::Instance().File()->GetFishData(Turtle)->Size.x * fish->Scaling() / 2;
    // Half the fish's length on the screen: the point half a length along x from its middle is
    // projected and its distance to the middle taken. This scales the tolerance for the net with
    // the size of the fish.
    const f32 reach = glm::distance(Vec2(camera.WorldToScreen(fish->Position() + Vec3(halfLength, 0, 0))), target);
    Hold(target, 0.6f);

    const Vec2 toward = glm::normalize(target - Mine().Barrel().GunPivot());
    const Vec2 barrel = Mine().Barrel().BaseTransform()->WorldRotation() * Vec3(0, 1, 0);
    // Both vectors have length 1, so a dot product above 0.9999 means less than about 0.81 degrees
    // between them.
    EXPECT_GT(glm::dot(toward, barrel), 0.9999f);
    sandbox::Table& table = *game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player());
    // The server's table is asked first, since a net by itself would not show that this very fish
    // was hit.
    game.RunUntil([&] { return !table.Fish().Find(fishId); }, "the server to see the hit", 2);
    game.RunUntil([] { return OpenNet() != nullptr; }, "the net");

    // It opens where the bullet met the fish: on its body, not beside it or on its mirror image.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(OpenNet()->WorldPosition())), target), 1.25f * reach);
}

INSTANTIATE_TEST_SUITE_P(All, CannonAtSeat, testing::ValuesIn(AllServerSeats));

TEST_F(Cannon, KeepsFiringWhileHeldPaysForEachShotAndNeverFiresFromAButton) {
    SitAtTable(game);
    const i64 before = MyGold();
    game.Tap("BulletLauncher0/AddButton");
    game.RunFor(0.5f);
    EXPECT_EQ(MyGold(), before);
    const i64 bet = Parse<i64>(game.Text("BulletLauncher0/bg/Label")).value();
    // A bet above 1 shows that the tap did reach the button, so the unchanged gold does not merely
    // come from a tap that went nowhere.
    EXPECT_GT(bet, 1);

    Hold({640, 500}, 2);
    // Two seconds must bring at least four shots, each paid at the raised bet and not at 1.
    EXPECT_GE(before - MyGold(), 4 * bet);
    EXPECT_EQ(MyGold(), game.Server().Player().role.dwGlobeNum);
    EXPECT_EQ(game.Text("BulletLauncher0/user_info_bg/User_Score"), ToText(MyGold()));
}

TEST_F(Cannon, AutoFireGoesOnUntilTheGoldRunsOut) {
    SitAtTable(game);
    game.Server().Player().role.dwGlobeNum = 3;
    // Takes a difference, not a total: with 1000 gold it is given -997. The line above changes
    // only the server's record, and both sides must start from 3 to agree on when the purse is
    // empty.
    Seats().UpdatePlayerGold(SceneRuntime::MyClientSeat(), 3 - MyGold());
    game.Tap("BulletLauncher0/board");
    game.Tap("Button/CheckboxAutoLaunch");
    game.RunUntil([] { return !Seats().AutoShot(); }, "auto fire to stop");
    EXPECT_EQ(MyGold(), 0);
    EXPECT_TRUE(game.IsShown("BulletLauncher0/Bankruptcy"));
}

TEST_F(Cannon, AnIdlePlayerIsAskedToLeaveAMinuteAfterTheLastChangeOfGold) {
    SitAtTable(game);
    game.RunFor(30);
    Seats().UpdatePlayerGold(SceneRuntime::MyClientSeat(), 40);  // A coin arrives.
    // This is 85 seconds after sitting down but 55 after the coin. Had the coin not restarted the
    // minute, the window would be open by now.
    game.RunFor(55);
    EXPECT_FALSE(game.IsOpen(ExitGameTips::WindowPath));
    game.RunUntilOpen(ExitGameTips::WindowPath);
}

TEST_F(Cannon, AChatBubbleWrapsAndShowsOneLineAtATime) {
    SitAtTable(game);
    Mine().ShowChats("What a catch/-q255:abc-/, that shark was the size of a house");
    // Sent while the first line still shows. It neither replaces that line nor waits for a turn:
    // the text read below is all from the first, and after 5.1 seconds the bubble is gone.
    Mine().ShowChats("Second");
    // Two lines, broken between two words.
    const Ref<Node> lines = game.Find("Chats/Lines");
    ASSERT_EQ(lines->ChildCount(), 2);
    std::vector<std::string> shown;
    // Trimmed because the space at the break may stay with either line; joining them with one
    // space then restores the sentence, from which the marker has vanished.
    for (const Node* line : lines->Children())
        shown.emplace_back(Trim(line->Get<Label>()->Text()));
    EXPECT_EQ(shown[0] + " " + shown[1], "What a catch, that shark was the size of a house");
    // Each line is 40 lower than the last; text stands 46 below the line's top, a picture 51. The lines stand at the
    // bubble's top left corner.
    EXPECT_EQ(lines->Position(), game.Find("BulletLauncher0/Chats/bg")->Position());
    EXPECT_EQ(lines->Child(0)->Position(), Vec3(21, -46, 0));
    EXPECT_EQ(lines->Child(1)->Position(), Vec3(21, -86, 0));
    game.RunFor(5.1f);
    EXPECT_FALSE(game.IsShown("BulletLauncher0/Chats"));

    Pictures::Add("q1", Texture::FromImage(Image(38, 38, Color::White)));
    Mine().ShowChats("Hi/-q1-/");
    ASSERT_EQ(lines->ChildCount(), 2);
    const f32 textWidth = lines->Child(0)->Get<Label>()->Width();
    // The picture goes on in the same row, starting where the text ends.
    EXPECT_EQ(lines->Child(1)->Position(), Vec3(21 + textWidth, -51, 0));
    // The bubble has to be gone before the next call, for a line sent while another shows is
    // dropped.
    game.RunFor(5.1f);

    // The longest line that another player may send fills four lines, and the last says that there was more.
    Mine().ShowChats(std::string(40, 'x') + " " + std::string(200, 'y'));
    // Pieces of one row share their height, so the distinct heights count the rows. This works
    // because the text has no picture, which would stand 5 lower than the text beside it.
    std::set<f32> rows;
    for (const Node* piece : lines->Children())
        rows.insert(piece->Position().y);
    EXPECT_EQ(rows.size(), std::size_t{ChatBubble::MaxLines});
    // The 200 letters have no space to break at, so the wrap must cut inside the word and end the
    // last row with the ellipsis.
    EXPECT_THAT(lines->Children().back()->Get<Label>()->Text(), testing::EndsWith("y\u2026"));
    const Ref<Widget> bubble = game.Find("BulletLauncher0/Chats/bg")->Get<Widget>();
    for (const Node* piece : lines->Children())
        EXPECT_TRUE(bubble->WorldRect().Contains(piece->Get<Widget>()->WorldRect()));
    game.RunFor(5.1f);

    using ChatMarkers::Piece;
    // Nothing stands between the dashes of the first marker, so it stays text, joined to the
    // letter before it. The second has a name and becomes a piece of its own, flagged true.
    EXPECT_THAT(ChatMarkers::RegexGroup("a/--//-q1-/b"),
                testing::ElementsAre(Piece{"a/--/"}, Piece{"q1", true}, Piece{"b"}));
}

// Four players speak at once: each bubble has its tail's tip between it and its speaker's cannon, and covers neither
// another bubble nor another seat's plate.
TEST_F(Cannon, EverySeatsChatBubblePointsAtItsSpeakerAndKeepsClearOfTheOthers) {
    sandbox::Peer fourth(game.Server());
    FillTheTable(game, fourth);
    // Stops the test if a player is missing, since the loops below use each entry without a null
    // check.
    ASSERT_EQ(std::ranges::count_if(Seats().GetAllPlayer(), [](const auto& player) { return player != nullptr; }), 4);
    // A wide letter and no spaces fill the bubbles, which is when they come closest to each other.
    const std::string longest(256, 'w');
    for (const auto& player : Seats().GetAllPlayer())
        player->Launcher.ShowChats(longest);

    struct Shown {
        Rect bubble;
        Rect plate;
    };
    std::vector<Shown> seats;
    for (const auto& player : Seats().GetAllPlayer()) {
        SCOPED_TRACE(static_cast<int>(player->ClientSeat));
        const Ref<Node> seat = player->Launcher.Root();
        const Rect bubble = seat->Find<Widget>("Chats/bg")->WorldRect();
        const Rect tail = seat->Find<Widget>("Chats/Tail")->WorldRect();
        const Vec2 tip = Vec2(seat->Find("Chats")->WorldPosition());
        const Vec2 cannon = Vec2(seat->WorldPosition());
        const bool top = IsTopRow(player->ClientSeat);
        // World y grows upward, so the tip is above the cannon for a bottom seat and below it for
        // a top one.
        EXPECT_EQ(tip.y > cannon.y, !top);
        EXPECT_TRUE(tail.Contains(tip));
        // The tail leaves the bubble on the cannon's side, under the tip's x.
        EXPECT_GT(tail.Intersection(bubble).height, 0);
        EXPECT_EQ(bubble.Center().y > tip.y, !top);
        EXPECT_TRUE(bubble.x < tip.x && tip.x < bubble.Max().x);
        seats.push_back({bubble, seat->Find<Widget>("user_info_bg/Plate")->WorldRect()});
    }
    // Goes through ordered pairs, 12 for four seats, because bubble against plate is a different
    // check when a and b change places. A seat's bubble is not compared with its own plate.
    for (std::size_t a = 0; a < seats.size(); ++a) {
        for (std::size_t b = 0; b < seats.size(); ++b) {
            if (a == b)
                continue;
            EXPECT_FALSE(seats[a].bubble.Overlaps(seats[b].bubble)) << a << " over " << b;
            EXPECT_FALSE(seats[a].bubble.Overlaps(seats[b].plate)) << a << " over the plate of " << b;
        }
    }
}

TEST_F(Cannon, AtAFishCoinTableThePlayerIsOutOfFishCoinsNotOfGold) {
    constexpr u8 FishCoinRoom = 26;
    LogOnAsGuest(game);
    int256 rates;  // The room's bets are for a player who has come a long way.
    for (u8 rate = 0; rate < 64; ++rate)
        int256Function::SetBitStates(rates, rate, true);
    // The server checks the unlocked bets when a player joins, while the client goes by its own
    // copy, so both get the same bits before the table is entered.
    game.Server().Player().role.RateValue = rates;
    Me().SetRateValue(rates);
    SitAtTable(game, {.Room = FishCoinRoom});
    game.RunUntil([&] { return game.IsShown("BulletLauncher0/Bankruptcy"); }, "the empty purse");
    EXPECT_EQ(game.Text("BulletLauncher0/Bankruptcy"), StringTable::GetString("seat_broke_fish_coins"));
}

// The digits of another player's lucky multiplier come in under the multiplier's name, and the view goes once paid.
TEST_F(Cannon, AMultiplierRollsInUnderItsName) {
    SitAtTable(game);
    Mine().Box().ShowOpenResult(1234, 0, {});
    game.RunFor(5.5f);
    // In 1234 each digit equals its place, so one literal serves as the node's name and as the
    // text expected there.
    for (const char* digit : {"1", "2", "3", "4"})
        EXPECT_EQ(game.Text(std::string("RandomRate/") + digit + "/t/Label"), digit);
    EXPECT_EQ(game.Text("RandomRate/Caption"), StringTable::GetString("multiplier_roll_title"));
    // Brings the total to 9 seconds since the result came in.
    game.RunFor(3.5f);
    EXPECT_FALSE(game.IsShown("RandomRate"));
}

// A torpedo table counts the medals won, which are no stake; the big match counts the others' bullets beside them.
TEST_F(Cannon, ThePlateOfATorpedoTableHasNoBankruptcyAndThatOfTheBigMatchShowsTheDiamonds) {
    LogOnAsGuest(game);
    // The gold is booked on the server, and the run after it gives the client time to hear of it
    // before a room is chosen.
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Gold, 100000);
    game.RunFor(0.5f);
    constexpr u8 TorpedoRoom = 6;
    constexpr u8 BigMatchRoom = 22;

    SitAtTable(game, {.Room = TorpedoRoom});
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("BulletBoomLauncher/RedPackage"), "X0");
    EXPECT_FALSE(game.IsShown("BulletBoomLauncher/Bankruptcy"));
    // A player who is still seated is refused another join, so the first table has to be left
    // before the second is tried.
    LeaveTable(game);

    SitAtTable(game, {.Room = BigMatchRoom});
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("BulletLauncher0/user_info_bg/diamod"), ToText(Me().GetCurrency()));
}

TEST(EnergyPool, FillsWaitsASecondAndDrains) {
    // The gauge is full at MaxEnergy times this rate: 100 * 3 = 300, so 299 is one short.
    BulletSetting::BulletRate = {3};
    EnergyPool gauge;
    gauge.MaxEnergy = 100;
    gauge.CurEnergy = 299;
    gauge.UpdateEnergyPool(0);
    EXPECT_FALSE(gauge.Full);
    gauge.UpdateEnergyPool(0, 300);
    // The skill is due a full second after the gauge fills: 0.9 s is too early, and the 0.1 s
    // below completes it.
    gauge.Update(0.9f);
    EXPECT_TRUE(gauge.Full && !gauge.bSendXPSkill);
    gauge.Update(0.1f);
    EXPECT_TRUE(gauge.bSendXPSkill);
    // Draining takes time: after 0.15 s half of the gauge is left.
    gauge.PlayRollbackPoolUI(0.15f);
    EXPECT_FLOAT_EQ(gauge.FillAmount, 0.5f);
}

// The wait box that stands in front of the seat's card goes with the answer, before a double click's second press.
TEST_F(Cannon, ASeatsCardAsksToBeFriendsOnceForADoubleClick) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    const Ref<Node> seat = Seats().GetPlayer(*Seats().GetPlayer(neighbour.Me().Id()))->Launcher.Root();
    game.Tap(seat->Find("board"));
    game.RunFor(0.3f);
    // Clears what joining and opening the card brought, so that only the request is counted.
    neighbour.Inbox().Clear();
    game.DoubleTap(seat->Find("Information/AddFriend"));
    game.RunFor(2);
    EXPECT_EQ(neighbour.Inbox().Count(CMD_LC_BeAddRelationRequest), 1u);
    // The count at the neighbour would also be 1 if the server had turned down a second request.
    // This one shows that the client sent no more than one.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendRelationRequest), 1u);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("UOM_RelationRequest_SendRequest_Failed_6")));
}

}  // namespace
