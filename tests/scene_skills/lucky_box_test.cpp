/*
 * Checks the lucky box, from the arithmetic of its two wheels to the window that spins them. The
 * LuckyWheels tests build the wheels from a small configuration without a game. The LuckyBox tests
 * catch bosses at the crystal table, put a chosen reward id in place of the server's draw, wait
 * for the wheels' highlights, and compare the report and the balance with that prize. The last
 * test opens the window directly and measures its backdrop on a wide screen.
 */
#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/make_command.h"
#include "player/roles/role_me.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/prizes/lucky_wheels.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"
#include "tests/scene/scene_test.h"
#include "ui/ui_root.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 TreasureWhale = 101;
constexpr u8 RoyalReef = 48;

// Makes a configuration with item ids counting up from 900, so ten icons run from 900 to 909 and
// include the 904 that the tests award.
tagFallDown Wheel(std::size_t icons, std::vector<u32> amounts) {
    tagFallDown config;
    for (u32 i = 0; i < icons; ++i)
        config.icon.push_back({.itemID = 900 + i, .rate = 1});
    config.number = std::move(amounts);
    return config;
}

TEST(LuckyWheels, AreBuiltRoundThePrize) {
    struct Case {
        std::optional<tagItemOnce> prize;
        tagFallDownIcon won;
    };
    // The amount times the icon's rate has to give the prize: twenty of item 904 stop at 10 with
    // rate 2, as 10 x 2 = 20. Where nothing is split the rate is 0 and the amount wheel shows the
    // whole sum, as with 11.
    const Case cases[] = {
        {tagItemOnce(904, 20, 0), {.itemID = 904, .rate = 2, .number = 10}},        // Shown as ten, doubled.
        {tagItemOnce(904, 11, 0), {.itemID = 904, .rate = 0, .number = 11}},        // Odd.
        {tagItemOnce(904, 8, 0), {.itemID = 904, .rate = 0, .number = 8}},          // Below ten.
        {tagItemOnce(2400, 5000, 0), {.itemID = 2400, .rate = 0, .number = 5000}},  // Crystals are never split.
        {std::nullopt, {}},                                                         // The empty segment.
    };
    for (const Case& c : cases) {
        const LuckyWheels wheels(Wheel(10, {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 50, 100}), c.prize);
        ASSERT_EQ(wheels.Icons.size(), LuckyWheels::IconCount);
        ASSERT_EQ(wheels.Amounts.size(), LuckyWheels::AmountCount);
        EXPECT_EQ(wheels.Won().itemID, c.won.itemID);
        EXPECT_EQ(wheels.Won().rate, c.won.rate);
        // The case's number is looked up at the amount wheel's stop, while Won() is compared by
        // item and rate alone.
        EXPECT_EQ(wheels.Amounts[wheels.AmountStop], c.won.number);
    }
}

TEST(LuckyWheels, ShowMillionsOnlyBesideCrystalsAndFillShortLists) {
    // The same input is built twenty times, so that an arrangement that differs between builds has
    // many chances to let a million through.
    for (int i = 0; i < 20; ++i) {
        const LuckyWheels wheels(Wheel(8, {2'000'000, 3'000'000, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
                                 tagItemOnce(904, 3, 0));
        // The stop is exempt because it carries the prize's own amount, whatever its size. The
        // other places are filled from the list and must stay below a million.
        for (std::size_t k = 0; k < wheels.Amounts.size(); ++k)
            EXPECT_TRUE(k == wheels.AmountStop || wheels.Amounts[k] < LuckyWheels::Million) << wheels.Amounts[k];
    }
    // Two icons and one amount are fewer than the wheels have places. The prize of 3 takes one
    // place on the amount wheel, and 7 has to repeat in all the others.
    const LuckyWheels sparse(Wheel(2, {7}), tagItemOnce(904, 3, 0));
    EXPECT_EQ(sparse.Icons.size(), LuckyWheels::IconCount);
    EXPECT_EQ(std::ranges::count(sparse.Amounts, 7u), static_cast<long>(LuckyWheels::AmountCount) - 1);
}

// At the VIP table, whose money is crystals.
class LuckyBox : public SceneTest {
protected:
    // The VIP level is set on the server's role and on the client's own copy, both before the
    // player sits down in the room.
    void SetUp() override {
        LogOnAsGuest(game);
        game.Server().Player().role.VipLevel = 1;
        Me().SetVipLevel(1);
        SitAtTable(game, {.Room = RoyalReef});
    }

    // Catches bosses, and has the server award each its own of `rewardIds` in place of the prizes that it draws.
    void Catch(std::initializer_list<u16> rewardIds) {
        // Holds back the server's own draws while the bosses are caught. The mute is lifted before
        // the chosen rewards are pushed, one for each boss and in the order given.
        game.Server().Tap().muted = {CMD_LC_BOSS_DROP_DOUBLE_DIAL};
        for (std::size_t i = 0; i < rewardIds.size(); ++i)
            CatchFor(game, game.Server().Player(), TreasureWhale, 0);
        game.Server().Tap().muted.clear();
        for (const u16 rewardId : rewardIds)
            Push(game, MakeCommand<LC_GetDoubleDailFishBullet>(rewardId));
    }

    // Returns the segment of each wheel that it stops on.
    std::pair<Ref<Node>, Ref<Node>> Win(u16 rewardId) {
        Catch({rewardId});
        game.RunUntilShown("ui/abroad");  // Filled round the prize, once the box has reached the cannon.
        const auto stopped = [&](std::string_view wheel, std::string_view highlight) {
            Ref<Node> segment;
            game.RunUntil(
                [&] {
                    // TryFind lets the same loop serve a wheel with fewer than twelve segments or
                    // one not yet filled. The first segment with an active highlight ends the
                    // search.
                    for (int k = 0; k < 12 && !segment; ++k) {
                        const Ref<Node> node = Window()->TryFind(Format("ui/{0}/{1}", wheel, k));
                        if (node && node->TryFind(highlight) && node->TryFind(highlight)->IsActive())
                            segment = node;
                    }
                    return static_cast<bool>(segment);
                },
                "the wheel to stop", 40);
            return segment;
        };
        const Ref<Node> icon = stopped("abroad", "select");
        // Reward 0 stops the outer wheel on the empty segment and has no amount, so the second
        // node is null and the caller must not use it.
        return {icon, rewardId == 0 ? nullptr : stopped("within", "Sprite")};
    }

    static Ref<Node> Window() { return WindowsManager::Instance().GetWindow(FallDown::WindowPath); }
    bool IsUp() const { return WindowsManager::Instance().IsOpenState(FallDown::WindowPath); }
    std::size_t Reports() { return game.Server().Tap().received.Count(CMD_LC_OPENRANDOMRATEFINISH); }
};

struct Prize {
    u16 RewardId;
    tagGetItem Reported;
    std::string_view AmountText;
};

void PrintTo(const Prize& prize, std::ostream* out) {
    *out << "reward " << prize.RewardId;
}

class LuckyBoxPrize : public LuckyBox, public testing::WithParamInterface<Prize> {};

TEST_P(LuckyBoxPrize, StopsTheWheelsOnItAndIsReportedAndPaid) {
    const Prize& prize = GetParam();
    const i64 crystals = MyGold();
    const auto [icon, amount] = Win(prize.RewardId);
    EXPECT_EQ(icon->Find<Sprite>("Sprite")->SpriteName(), ToText(prize.Reported.ItemID));
    EXPECT_FALSE(icon->Find("Bankruptcy")->IsActive());
    EXPECT_EQ(game.Text(Format("within/{0}/label", amount->Name())), prize.AmountText);
    game.RunUntil([&] { return !IsUp(); }, "the box to close");
    const auto report = game.Server().Tap().received.Last<CL_OpenRandomRateFinish>();
    EXPECT_EQ(report.Type, 3);
    ASSERT_EQ(report.Items.size(), 1u);
    EXPECT_EQ(report.Items[0].ItemID, prize.Reported.ItemID);
    EXPECT_EQ(report.Items[0].ItemSum, prize.Reported.ItemSum);
    // The balance is read four seconds after the box closes, to give the coins time to arrive.
    // Only item 2400 raises it; any other prize must leave it as it was.
    game.RunFor(4);
    EXPECT_EQ(MyGold(), crystals + (prize.Reported.ItemID == 2400 ? prize.Reported.ItemSum : 0));
}

// An item, and crystals, which fly as coins.
INSTANTIATE_TEST_SUITE_P(Prizes, LuckyBoxPrize,
                         testing::Values(Prize{504, {2200, 2}, "X2"}, Prize{502, {2400, 10000}, "X10000"}),
                         [](const auto& prize) { return Format("Reward{0}", prize.param.RewardId); });

TEST_F(LuckyBox, ASecondBossWaitsForTheFirstBoxAndPaysToo) {
    const i64 crystals = MyGold();
    Catch({502, 501});
    // After 40 seconds the window must still be open, which it can only be if the second box
    // follows the first. Together they pay 10000 + 1000, and the second report must name the 1000.
    game.RunFor(40);
    EXPECT_TRUE(IsUp());
    game.RunUntil([&] { return !IsUp(); }, "both boxes", 60);
    game.RunFor(4);
    EXPECT_EQ(MyGold(), crystals + 10000 + 1000);
    const auto reports = game.Server().Tap().received.All<CL_OpenRandomRateFinish>();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].Items.at(0).ItemSum, 1000u);
}

TEST_F(LuckyBox, WinningNothingCostsTheCrystalsAndReportsNothing) {
    // Gives the client a balance that can be lost. With 0 to start from, the final check would
    // pass even if nothing had been taken.
    Me().SetCrystal(5000);
    const std::size_t reports = Reports();
    const auto [icon, amount] = Win(0);
    EXPECT_TRUE(icon->Find("Bankruptcy")->IsActive());
    game.RunUntil([&] { return !IsUp(); }, "the box to close");
    EXPECT_EQ(Reports(), reports);
    EXPECT_EQ(MyGold(), 0);
}

// On a screen wider than 16:9 the blurred copy of the sea lies behind the whole of it, not a 16:9 part with the sharp
// sea beside it.
TEST(LuckyBoxOnAWideScreen, ItsBlurredSeaFillsTheScreen) {
    Game game({.Width = 1440, .Shape = ScreenShape::Phone, .Draw = true});
    SitAtTable(game);
    FallDown::SetReward(501);
    WindowsManager::Instance().Open<FallDown>(Forever(),
                                              [](FallDown& box) { box.ShowMyLuckBox(TreasureWhale, Vec3(0)); });
    game.RunUntilOpen(FallDown::WindowPath);
    (void)game.Screenshot();  // The copy is made from a frame that is drawn.
    game.RunFor(0.5f);
    const Ref<Node> backdrop = game.Find("FallDown/BGTex");
    const Rect world = backdrop->Get<Sprite>()->WorldRect();
    // Takes the backdrop's corners from world space through the UI root's local space to the
    // screen. At 1440 by 720 a centred 16:9 picture would be 1280 wide and begin at x = 80, so the
    // lower bound would fail. Half a pixel is allowed for rounding.
    const Vec2 low = UiRoot::Instance->LocalToScreen(UiRoot::Instance->GetNode(),
                                                     UiRoot::Instance->GetNode().ToLocal(Vec3(world.Min(), 0)));
    const Vec2 high = UiRoot::Instance->LocalToScreen(UiRoot::Instance->GetNode(),
                                                      UiRoot::Instance->GetNode().ToLocal(Vec3(world.Max(), 0)));
    EXPECT_LE(low.x, 0.5f);
    EXPECT_LE(low.y, 0.5f);
    EXPECT_GE(high.x, 1439.5f);
    EXPECT_GE(high.y, 719.5f);
}

}  // namespace
