/*
 * Wins prizes at a sandbox table and checks that the client pays each seat exactly once, whichever
 * show the prize goes through. In most tests CatchFor wins the prize in the sandbox, the game runs
 * while coins, reels or boxes play out, and Owed compares the sandbox's balance with the one the
 * client shows. Other tests create an effect object themselves, call its Init and then step it by
 * hand, so that its timing can be checked frame by frame. Leaving, rebuilding and changing players
 * are tried while prizes are still on their way.
 */
#include "base/text.h"
#include "core/scene_obj_mgr.h"
#include "engine/render/picture_mesh.h"
#include "sandbox/testing/peer.h"
#include "scene_skills/gold/scene_wonderful.h"
#include "scene_skills/gold/send_gift_eff.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "scene_skills/scene_effect_mgr.h"
#include "tests/rig/catches.h"
#include "tests/scene/scene_test.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

namespace {

constexpr u8 SeaDragon = 96;
constexpr u8 BoulderCrab = 97;
constexpr u8 Kraken = 98;
constexpr u8 GoldenShark = 100;

class Gold : public SceneTest {
protected:
    sandbox::Account& Me() { return game.Server().Player(); }
    // Prizes are written as a multiple of this lowest entry in the rules' list of bets, so that a
    // multiplier such as 345 can be read back from the reels or boxes.
    i64 Bet() const { return table.Context().Rules.Bets.at(0); }
    // What the sandbox has booked and the client has yet to show.
    i64 Owed(const sandbox::Account& player) {
        // Positive while the client is behind, zero when both agree, and negative if the client
        // has paid too much. A double payment therefore fails a check for zero.
        return table.Funds().Balance(player) - PlayerRole::Instance().GetPlayerGlobelBySeat(ClientSeatOf(game, player));
    }
    static int GoldNodes() { return SceneObjMgr::Instance().UIPanelGoldEffectPoint()->ChildCount(); }
    // Gives one character for each slot from left to right, with "_" for a slot that is still
    // hidden: two digits shown on the right read as "__45".
    std::string Slots() {
        std::string digits;
        for (const char* slot : {"Show/0/num", "Show/1/num", "Show/2/num", "Show/3/num"})
            digits += game.IsShown(slot) ? game.Text(slot) : "_";
        return digits;
    }

    sandbox::Table& table = SitAtTable(game);
};

// With no distance to cover, a path that divided by its length would give NaN, which equals
// nothing and would fail the first check.
TEST(SimplePath, AMoveOfNoLengthIsOverAtOnce) {
    SimplePath path({1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(path.Update(0.02f), Vec3(1, 1, 0));
    EXPECT_TRUE(path.Finished());
}

TEST_F(Gold, ACatchIsCreditedWhenItsCoinArrives) {
    CatchFor(game, Me(), Turtle, 350);
    EXPECT_TRUE(game.ShowsText("+350"));
    // Stops at the first change of the debt. As nothing may be owed right afterwards, the 350 has
    // to be credited in one go and not bit by bit.
    game.RunUntil([&] { return Owed(Me()) != 350 || !Bullets().HaveBullet(SceneRuntime::MyClientSeat()); });
    EXPECT_EQ(Owed(Me()), 0);
    EXPECT_EQ(game.Text("SceneGetGoldLabel/JS"), "+350");
    game.RunFor(5);
    EXPECT_EQ(Owed(Me()), 0);
    EXPECT_FALSE(game.ShowsText("+350"));
}

TEST_F(Gold, CoinsAndLabelsAreReused) {
    // The nodes remain after the prize is over. A second prize that made its own would bring the
    // count to 28 instead of 14.
    const auto nodesAfterAPrize = [&] {
        SceneRuntime::EffectMgr().ShowGoldEffect(5, Vec3(0), SceneRuntime::MyClientSeat(), 12);
        game.RunFor(5);
        return GoldNodes();
    };
    // Twelve coins, the amount where they rose, and the amount beside the cannon when they arrived.
    EXPECT_EQ(nodesAfterAPrize(), 14);
    EXPECT_EQ(nodesAfterAPrize(), 14);
}

TEST_F(Gold, AnUnknownDropCostsOnlyItsCards) {
    const Ref<Fish> fish = Place();
    fish->SetDropReward(65000);
    // FishCatched is called on the client directly and the sandbox books nothing, so the gold is
    // compared with its earlier amount and not through Owed.
    const i64 before = MyGold();
    SceneRuntime::EffectMgr().FishCatched(*fish, {.ClientSeat = SceneRuntime::MyClientSeat(), .GoldNum = 70});
    game.RunFor(4);
    EXPECT_EQ(MyGold(), before + 70);
}

TEST_F(Gold, EveryKindOfCatchPaysEitherSeatOnce) {
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    for (const u8 fishType : {Turtle, GoldenShark, BoulderCrab, Kraken, SeaDragon}) {
        SCOPED_TRACE(int{fishType});
        // The two sums differ on purpose: if the seats were mixed up, one would be owed -111 bets
        // and the other 111.
        CatchFor(game, Me(), fishType, 123 * Bet());
        CatchFor(game, neighbour.Me(), fishType, 234 * Bet());
        // Nobody taps the dragon's boxes here, so its game has to run out by itself, which takes
        // by far the longest.
        game.RunFor(fishType == SeaDragon ? 58 : fishType == BoulderCrab ? 21 : 12);
        EXPECT_EQ(Owed(Me()), 0);
        EXPECT_EQ(Owed(neighbour.Me()), 0);
    }
}

TEST_F(Gold, TheNextToSitDownGetsNothingOfWhatIsStillUnderWay) {
    sandbox::Peer first(game.Server()), second(game.Server());
    JoinTheTable(game, first.Me());
    const ClientSeatId seat = ClientSeatOf(game, first.Me());
    CatchFor(game, first.Me(), BoulderCrab, 5000);
    CatchFor(game, first.Me(), Turtle, 350);
    // Has to come before the leave, while the first player's seat can still be looked up. It sends
    // the second player to the very seat that the unpaid prizes belong to.
    game.Server().Get<sandbox::Tables>().Controls.NextSeat = table.SeatOf(first.Me())->Id;
    game.Server().Get<sandbox::Tables>().Leave(first.Me());
    JoinTheTable(game, second.Me());
    // Without the same seat the final check would prove nothing. If the old coins were credited to
    // the newcomer, the debt would turn negative.
    ASSERT_EQ(ClientSeatOf(game, second.Me()), seat);
    game.RunFor(14);
    EXPECT_EQ(Owed(second.Me()), 0);
}

TEST_F(Gold, NeitherARebuildNorLeavingPaysTwiceOrLeavesAnythingBehind) {
    const auto winEverything = [&] {
        for (const u8 fishType : {SeaDragon, BoulderCrab, GoldenShark})
            CatchFor(game, Me(), fishType, 200 * Bet());
    };
    winEverything();
    // The rebuild comes at once, while all three prizes are still unpaid, and the 40 s after it
    // leave time for a second payment to show.
    SceneRuntime::RefreshScene();
    game.RunFor(40);
    EXPECT_EQ(Owed(Me()), 0);

    winEverything();
    LeaveTable(game);
    // No time passes after leaving, so the coins and prize windows must be gone as soon as
    // LeaveTable returns.
    EXPECT_EQ(GoldNodes(), 0);
    EXPECT_FALSE(RandomRate::HasReward() || RandomRate::Instance || GoldRandomRate::Instance);
}

TEST_F(Gold, TheReelsStopOnTheLastFourDigitsOfTheMultiplier) {
    CatchFor(game, Me(), BoulderCrab, 12345 * Bet());
    game.RunUntilShown("result3/bg");
    // result3 holds the leading digit and result0 the last: 12345 loses its first digit and reads
    // 2345. The full sum is still owed at this moment.
    EXPECT_EQ(game.Text("result3/bg/num") + game.Text("result2/bg/num") + game.Text("result1/bg/num") +
                  game.Text("result0/bg/num"),
              "2345");
    EXPECT_EQ(Owed(Me()), 12345 * Bet());
}

TEST_F(Gold, FourBoxesRevealTheMultiplierAndTheTableHearsOfIt) {
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    CatchFor(game, Me(), SeaDragon, 345 * Bet());
    // The digits appear from the right, whichever boxes are tapped. A multiplier of 345 is padded
    // to four places, so two taps show 45 and the fourth brings the leading zero.
    game.Tap("bit/7/b");
    game.Tap("bit/0/b");
    EXPECT_EQ(Slots(), "__45");
    EXPECT_FALSE(game.CanTap("bit/7/b"));
    game.Tap("bit/4/b");
    // Emptied before the last box is opened, so that the report read below can only come from the
    // finished game.
    neighbour.Inbox().Clear();
    game.Tap("bit/9/b");
    EXPECT_EQ(Slots(), "0345");
    game.RunFor(1);
    EXPECT_EQ(neighbour.Inbox().Last<CL_OpenRandomRateFinish>().SurplusGold, 345 * Bet());

    // Too late for a game of its own, but not for the purse.
    CatchFor(game, Me(), SeaDragon, 100 * Bet());
    game.RunUntilClosed(RandomRate::WindowPath);
    game.RunFor(4);
    // Covers both dragons: 345 bets from the game that was played and 100 from the one that came
    // too late.
    EXPECT_EQ(Owed(Me()), 0);
}

TEST_F(Gold, AForgedReportIsNotPassedOn) {
    sandbox::Peer cheat(game.Server());
    JoinTheTable(game, cheat.Me());
    CatchFor(game, cheat.Me(), SeaDragon, 100 * Bet());
    CL_OpenRandomRateFinish report;
    report.Type = 2;
    report.SurplusGold = 999'999;
    cheat.Send(report);
    cheat.Send(report);
    game.RunFor(14);
    // The real win of 100 bets is the only gold this seat may show. A credit taken from either
    // report would make the debt negative.
    EXPECT_EQ(Owed(cheat.Me()), 0);
}

TEST_F(Gold, ABigWinWaitsForItsSkillAndThenCountsUp) {
    SceneWonderful banner;
    banner.Init();
    const Ref<Label> count = banner.m_BaseWndObject->Find<Label>("Label");
    // Steps the banner by 0.02 s a frame and returns the text it shows then. Successive calls add
    // up, so the frame counts below continue from one another.
    const auto run = [&](int frames) {
        while (frames-- > 0)
            banner.UpDataUIScroe(0.02f);
        return count->Text();
    };
    banner.ShowWonderfulUI({.CatchType = CatchKind::Skill, .SubType = 0, .GoldNum = 100'000});
    // After 99 frames, 1.98 s, the count has not begun. At frame 121 it is 21 frames past two
    // seconds, and 0.42 s of a 1.5 s count is 28%, hence 28,000. The tolerance is a little over
    // two frames' worth.
    EXPECT_EQ(run(99), "0");
    EXPECT_NEAR(std::stoi(ReplaceAll(run(22), ",", "")), 28'000, 2801);
    EXPECT_EQ(run(60), "100000");
    banner.ShowWonderfulUI({.CatchType = CatchKind::Laser, .GoldNum = 10});
    // The second win must start from zero again and not from the 100000 left on the label. It is
    // still shown after 181 frames, 3.62 s, and gone after 201, 4.02 s.
    EXPECT_EQ(run(1), "0");
    EXPECT_EQ(run(180), "10");
    EXPECT_TRUE(banner.IsShown());
    run(20);
    EXPECT_FALSE(banner.IsShown());
    banner.ShutDown();
}

TEST_F(Gold, AGiftFliesOnlyBetweenPlayersAndCleansUp) {
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    const ClientSeatId me = SceneRuntime::MyClientSeat(), them = ClientSeatOf(game, neighbour.Me());
    SendGiftEff gifts;
    gifts.Init();
    gifts.ShowGiftEff(me, them, 200);
    EXPECT_FALSE(game.IsShown("FlyGift"));
    // Gift 2 lands as node "1102", so the name is 1100 plus the number of the gift. One step of
    // 0.6 s completes the flight, and 3 s more remove what landed.
    gifts.ShowGiftEff(me, them, 2);
    EXPECT_TRUE(game.IsShown("FlyGift"));
    gifts.Update(0.6f);
    EXPECT_FALSE(game.IsShown("FlyGift"));
    EXPECT_TRUE(game.IsShown("ParentPanel/1102"));
    gifts.Update(3);
    EXPECT_FALSE(game.IsShown("ParentPanel/1102"));
}

// What a gift shows, less its faint rays.
std::vector<Rect> PicturesOf(const Node& effect) {
    std::vector<Rect> pictures;
    effect.Visit([&](Node& node) {
        const Ref<PictureMesh> mesh = node.Get<PictureMesh>();
        if (!mesh || !node.IsActiveInTree() || node.Name() == "Rays" || node.Scale().x < 0.5f)
            return;
        const Vec2 half = mesh->Size / 2.0f;
        // The mesh is centred on its node, so a size of 100 by 60 has its corners at (-50, -30)
        // and (50, 30) before they are turned into world positions.
        pictures.push_back(Rect::FromCorners(Vec2(node.ToWorld(Vec3(-half, 0))), Vec2(node.ToWorld(Vec3(half, 0)))));
    });
    return pictures;
}

// A kind gift and an unkind one, for each seat, land over the sea and cover neither the
// receiver's plate nor the buttons of its bet.
TEST_F(Gold, AGiftLandsClearOfTheSeatOfItsReceiver) {
    sandbox::Peer ann(game.Server()), bob(game.Server()), cleo(game.Server());
    const ClientSeatId me = SceneRuntime::MyClientSeat();
    std::vector<ClientSeatId> seats{me};
    for (sandbox::Peer* peer : {&ann, &bob, &cleo}) {
        JoinTheTable(game, peer->Me());
        seats.push_back(ClientSeatOf(game, peer->Me()));
    }
    SendGiftEff gifts;
    gifts.Init();
    for (const ClientSeatId to : seats) {
        // A gift needs two different players: the player's own seat receives from the first
        // neighbour, and every other seat receives from the player.
        const ClientSeatId from = to == me ? seats[1] : me;
        const Ref<Node> seat = SceneRuntime::PlayerMgr().GetPlayer(to)->Launcher.Root();
        for (const auto& [gift, name] : {std::pair<u8, std::string>{0, "1100"}, {3, "1103"}}) {
            gifts.ShowGiftEff(from, to, gift);
            gifts.Update(0.6f);
            game.RunFor(0.3f);
            const std::vector<Rect> pictures = PicturesOf(*game.Find("ParentPanel/" + name));
            // With no pictures the loops below would compare nothing and pass.
            ASSERT_FALSE(pictures.empty());
            for (const char* part : {"user_info_bg/Plate", "SubtractButton", "AddButton"}) {
                const Rect covered = seat->Find(part)->Get<Widget>()->WorldRect();
                for (const Rect& picture : pictures)
                    EXPECT_FALSE(picture.Overlaps(covered)) << name << " on " << part << " of seat " << int(to);
            }
            // Removes the landed gift before the next one. The next receiver gets the same two
            // gifts, and Find could otherwise return the node left at the previous seat.
            gifts.Update(3);
        }
    }
}

}  // namespace
