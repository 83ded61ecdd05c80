/*
 * Plays the lucky wheel against the sandbox server: coupons are granted, the server's dice are
 * seeded to pick a slot, and the wheel is then watched until it stops and the prize is shown.
 * HallLucky::Instance is the window under test; its IsSpinning tells when a spin has started and
 * ended, and EndStartLuacky is called directly for results that the server would not pick. The
 * question before a spin depends on PLuckdraw in the hall's login data. Coupons have to be held
 * before a spin, and the seed has to be set right before the button is pressed.
 */
#include "tests/rewards/lucky_wheel_test.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "net/protocol/commands/lucky.h"
#include "player/roles/role_me.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/cover.h"
#include "tests/rig/game.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

const std::string Spin = "inptr/Luacky";
// A prefix, to be followed by a slot's number from 1 and a part's name, as in Slots +
// "1/icon/num".
const std::string Slots = "point/item/point/point/";

f32 WheelAngle(Game& game) {
    // fmod keeps the sign of its first operand, so a wheel turned to -45 degrees gives -45 and is
    // moved to 315. The result lies from 0 up to 360, whatever the number of full turns.
    const f32 angle = std::fmod(game.Find("point/item/point")->Angle(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

// The slots whose prize pictures and amounts do not stand upright on the screen.
std::vector<std::string> TiltedPrizes(Game& game) {
    std::vector<std::string> tilted;
    for (std::size_t slot = 1; slot <= HallLucky::SlotCount; ++slot)
        for (const char* part : {"icon", "icon/num", "entity"}) {
            const std::string path = Slots + std::to_string(slot) + "/" + part;
            // A prize of goods carries a hidden badge too.
            const Ref<Node> node = game.Find(Slots + std::to_string(slot))->Find(part);
            // The turned up vector's y is the cosine of the tilt when the part turns in the plane
            // of the screen. 0.9999 allows about 0.8 degrees, enough for rounding but not for a
            // visible slant.
            if ((node->WorldRotation() * Vec3(0, 1, 0)).y < 0.9999f)
                tilted.push_back(path);
        }
    return tilted;
}

// Counts the spin requests that reached the server, so a press that the client stops does not show
// up here.
u32 Spins(Game& game) {
    return static_cast<u32>(game.Server().Tap().received.Count(CMD_CL_Cmd_HallLucky));
}

}  // namespace

TEST(LuckyWheelRules, CouponItemsAndWinAmounts) {
    // The first two kinds stand for fixed items, 2300 and 200; another number, such as 5, is taken
    // as the item itself.
    EXPECT_EQ(LuckyRules::CouponItemOf(1), 2300);
    EXPECT_EQ(LuckyRules::CouponItemOf(2), 200);
    EXPECT_EQ(LuckyRules::CouponItemOf(5), 5);
    // From 10000 on the amount is divided and the rest is dropped, so 25000 gives 2 and not 2.5,
    // unlike the amounts of the activities window. Four billion is past the range of an i32 and
    // has to stay unsigned.
    const std::pair<u32, const char*> amounts[] = {{0, "X0"},      {9999, "X9999"}, {10000, "X1W"},
                                                   {19999, "X1W"}, {25000, "X2W"},  {4'000'000'000, "X400000W"}};
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(LuckyRules::RecordAmount(amount), text) << amount;
}

TEST(LuckyWheel, ASpinTakesACouponTurnsToTheServersSlotAndPaysItsPrize) {
    Game game;
    ReachMainPage(game);
    HoldCoupons(game, 1);
    EXPECT_TRUE(game.IsShown("ButtonLuacky/RedDot")) << "a coupon waits for the wheel";

    OpenLuckyWheel(game);
    EXPECT_EQ(game.Text(Slots + "1/icon/num"), "X2000");
    EXPECT_EQ(game.Text(Slots + "2/icon/num"), "X5");
    EXPECT_FALSE(game.IsShown(Slots + "1/none"));
    EXPECT_TRUE(game.IsShown(Slots + "8/entity")) << "a prize of goods is marked";
    EXPECT_FALSE(game.IsShown(Slots + "4/entity")) << "gold, however much, is no prize of goods";
    EXPECT_EQ(game.Text("inptr/Luacky/Label"), "X1");
    EXPECT_EQ(game.Text("MySum/Label"), "X1");

    const i64 gold = Me().GetGlobel();
    // The seed settles just the next pick among the slots. Another draw from the same dice before
    // the spin would use it up.
    NextSpinStopsAt(game, 1);
    game.Tap(Spin);
    ASSERT_TRUE(game.ShowsText("Spend a wheel coupon on a spin?"));
    game.Tap("LeftBtn");
    game.RunUntil([] { return HallLucky::Instance->IsSpinning(); }, "the spin");
    // Asserted, because the angle, the prize and the gold checked below hold for slot 1 alone.
    ASSERT_EQ(game.Server().Tap().sent.Last<LC_Cmd_HallLucky>().Relust, 1);
    // The coupon is gone as soon as the spin starts, long before the prize is shown.
    EXPECT_EQ(game.Text("MySum/Label"), "X0");
    EXPECT_FALSE(game.IsShown("ButtonLuacky/RedDot")) << "the last coupon is spent";

    // While it turns, the button takes no touch and the window does not close.
    EXPECT_FALSE(game.CanTap(Spin));
    game.Tap("mask");
    EXPECT_TRUE(game.ShowsText("The wheel is still turning. Wait for your prize!"));
    game.RunFor(5);
    EXPECT_TRUE(game.IsOpen(HallLucky::WindowPath));
    EXPECT_EQ(Spins(game), 1u);

    game.RunUntil([] { return !HallLucky::Instance->IsSpinning(); }, "the prize", 15);
    // The stops do not follow from the slot number by steps of 45 degrees: slot 1 is at 0 and slot
    // 8 at 315, but slot 4 is at 180 where such steps would give 135.
    EXPECT_NEAR(WheelAngle(game), 0, 0.01f);
    EXPECT_TRUE(game.IsShown(Slots + "1/s"));
    EXPECT_FALSE(game.IsShown("Result")) << "a game reward goes to the reward pop-up";
    EXPECT_TRUE(game.IsShown("Show_RewardWnd"));
    EXPECT_TRUE(game.ShowsText("X2000"));
    game.RunFor(1);
    EXPECT_EQ(Me().GetGlobel(), gold + 2000);
    game.Tap("OnOKBtn");
    EXPECT_TRUE(game.CanTap(Spin));
}

TEST(LuckyWheel, AWinOfGoodsShowsItsPanelAndANoToggleSpinsWithoutAsking) {
    Game game;
    ReachMainPage(game);
    HoldCoupons(game, 3);
    OpenLuckyWheel(game);
    EXPECT_THAT(TiltedPrizes(game), testing::IsEmpty()) << "at rest, the left and right amounts included";
    // Spins to a slot and returns once the wheel rests. While PLuckdraw is off, the question comes
    // up; the toggle is set and the spin agreed to, so later calls go straight to the wheel.
    const auto spinTo = [&](std::size_t slot) {
        NextSpinStopsAt(game, slot);
        game.Tap(Spin);
        if (!HallRunTimeInfo::Login_UI()->PLuckdraw) {
            game.Tap("TogPrompt");
            game.Tap("LeftBtn");
        }
        // The wheel is also idle before the server has answered. Without this first wait the
        // second one would end at once, before the spin had begun.
        game.RunUntil([] { return HallLucky::Instance->IsSpinning(); }, "the spin");
        game.RunUntil([] { return !HallLucky::Instance->IsSpinning(); }, "the prize", 15);
    };

    // The biggest prize of gold is still a game reward, paid through the reward pop-up.
    const i64 gold = Me().GetGlobel();
    spinTo(4);
    EXPECT_TRUE(HallRunTimeInfo::Login_UI()->PLuckdraw);
    EXPECT_NEAR(WheelAngle(game), 180, 0.01f) << "slot 4 stops at -180 degrees";
    EXPECT_FALSE(game.IsShown("Result"));
    EXPECT_TRUE(game.IsShown("Show_RewardWnd"));
    game.RunFor(1);
    EXPECT_EQ(Me().GetGlobel(), gold + 100000);
    game.Tap("OnOKBtn");

    spinTo(8);
    EXPECT_NEAR(WheelAngle(game), 315, 0.01f) << "slot 8 stops at -45 degrees";
    EXPECT_THAT(TiltedPrizes(game), testing::IsEmpty()) << "after a spin";
    for (const char* slot : {"1", "3", "8"}) {
        const Ref<Node> parts = game.Find(Slots + slot);
        // World positions are compared after the wheel has stopped at slot 8, so a badge that
        // turned along with the wheel instead of keeping its corner would be found.
        const Vec3 corner = parts->Find("entity")->WorldPosition() - parts->Find("icon")->WorldPosition();
        EXPECT_TRUE(corner.x > 0 && corner.y > 0) << "slot " << slot << ": a badge of goods at the upper right";
    }
    EXPECT_TRUE(game.IsShown("Result"));
    EXPECT_TRUE(game.IsShown("big"));
    EXPECT_EQ(game.Text("Result/Label"), "Plush Clownfish×1");
    game.RunFor(0.5f);
    EXPECT_THAT(WordsCutBy({Drawn(game.Find("Result/Card")), Drawn(game.Find("big"))},
                           *WindowsManager::Instance().GetWindow(HallLucky::WindowPath)),
                testing::IsEmpty())
        << "the prize's card hides the winners' names and the hint whole or not at all";
    EXPECT_TRUE(game.IsShown(Slots + "8/s"));
    game.Tap("Result/Cancel");
    EXPECT_FALSE(game.IsShown("Result"));
    EXPECT_FALSE(game.IsShown("big"));

    // This spin is not waited out: what matters is that it starts with no question and clears the
    // highlight of slot 8.
    NextSpinStopsAt(game, 1);
    game.Tap(Spin);
    game.RunUntil([] { return HallLucky::Instance->IsSpinning(); }, "a spin without the question");
    EXPECT_FALSE(game.IsShown(Slots + "8/s")) << "a new spin puts out the last win";
    EXPECT_EQ(Spins(game), 3u);
}

TEST(LuckyWheel, NoCouponsNoSpinAndARefusedSpinLeavesTheWheelIdle) {
    Game game;
    ReachMainPage(game);
    HoldCoupons(game, 0);
    OpenLuckyWheel(game);
    EXPECT_EQ(game.Text("MySum/Label"), "X0");
    game.Tap(Spin);
    EXPECT_TRUE(game.ShowsText("You have no wheel coupons left."));
    game.RunFor(0.5f);
    EXPECT_EQ(Spins(game), 0u);

    // Slots run from 1 to 8, so 0 and 9 lie just outside on either side. They are handed over as a
    // server's result would be, and the wheel must stay still and the window closable.
    for (const u16 refused : {u16{0}, u16{9}}) {
        HallLucky::Instance->EndStartLuacky(refused);
        EXPECT_FALSE(HallLucky::Instance->IsSpinning()) << refused;
    }
    EXPECT_TRUE(game.ShowsText("The wheel could not be spun. Please try again later."));
    game.Tap("0/Close");
    game.RunUntilClosed(HallLucky::WindowPath);
}

TEST(LuckyWheel, AShortWheelShowsEmptySlotsAndAnUnknownResultStillEndsTheSpin) {
    Game game;
    ReachMainPage(game);
    // The slots are removed before the window is opened, since it lays out its prizes from this
    // map. Both have to be present, because erasing the end iterator is undefined.
    auto& wheel = FishConfig::Instance().m_LuackyConfig.m_Lucky;
    for (const u16 slot : {u16{7}, u16{8}})
        wheel.erase(wheel.find(slot));
    OpenLuckyWheel(game);
    for (const char* slot : {"7", "8"}) {
        EXPECT_TRUE(game.IsShown(Slots + slot + "/none")) << slot;
        EXPECT_FALSE(game.IsShown(Slots + slot + "/icon")) << slot;
    }
    EXPECT_TRUE(game.IsShown(Slots + "6/icon"));

    // 7 is a valid slot number, so the wheel turns, but its prize is no longer in the map. The
    // spin must still come to an end and release the button.
    HallLucky::Instance->EndStartLuacky(7);
    EXPECT_TRUE(HallLucky::Instance->IsSpinning());
    game.RunUntil([] { return !HallLucky::Instance->IsSpinning(); }, "the end of the spin", 15);
    EXPECT_EQ(game.Text("Result/Label"), "No prize this time.");
    EXPECT_FALSE(game.IsShown("Result/Share"));
    game.Tap("Result/Cancel");
    EXPECT_TRUE(game.CanTap(Spin));
}

TEST(LuckyWheel, WinnersScrollUpAndComeRoundAgain) {
    Game game;
    ReachMainPage(game);
    OpenLuckyWheel(game);
    const std::size_t rows = HallLucky::Instance->RowCount();
    ASSERT_GE(rows, 8u) << "the bots' wins fill the list";
    const Ref<Node> top(game.Find("Record/point/Records/item")->Children().front());
    EXPECT_FALSE(top->Find<Label>("name")->Text().empty());
    EXPECT_EQ(top->Find<Label>("num")->Text().front(), 'X');
    const f32 start = top->Position().y;
    game.RunFor(2);
    // Two seconds make 100 frames here, so the row climbs about 20 units; the tolerance of 0.5
    // covers two frames more or less.
    EXPECT_NEAR(top->Position().y - start, 0.2f * 100, 0.5f) << "0.2 units a frame";
    // Once past the top line a row comes back below the others.
    game.RunUntil([&] { return top->Position().y < 0; }, "the row's return", 120);
    EXPECT_NEAR(top->Position().y, HallLucky::TickerTop - 90 * static_cast<f32>(rows), 0.5f);
    EXPECT_EQ(HallLucky::Instance->RowCount(), rows) << "rows are reused";
}

TEST(LuckyWheel, TheHallClosingDuringASpinTakesTheSpinWithIt) {
    Game game;
    ReachMainPage(game);
    HoldCoupons(game, 1);
    // Turns the question off, so that the single tap below starts the spin.
    HallRunTimeInfo::Login_UI()->PLuckdraw = true;
    OpenLuckyWheel(game);
    game.Tap(Spin);
    game.RunUntil([] { return HallLucky::Instance->IsSpinning(); }, "the spin");
    game.RunFor(1);
    WindowsManager::Instance().DestroyWindow(HallLucky::WindowPath);
    // Runs on past the time at which the spin would have ended, so that a step of it still acting
    // on the destroyed window would show.
    game.RunFor(15);
    EXPECT_FALSE(HallLucky::Instance);
}

// On a phone the blurred copy of the screen is as bright as the screen; the shade over it must still darken it.
TEST(LuckyWheel, TheBlurredBackdropIsDimmedHoweverBrightTheCopy) {
    Game game;
    ReachMainPage(game);
    HoldCoupons(game, 1);
    OpenLuckyWheel(game);
    const Ref<Sprite> mask = game.Find("mask")->Get<Sprite>();
    // A plain white picture stands in for the brightest possible copy, and the white tint keeps
    // the sprite from darkening it by itself.
    mask->SetPicture(Picture(Texture::FromImage(Image(64, 36, Color::White))));
    mask->SetColor(Color::White);
    game.RunFor(0.3f);
    const Image screen = game.Screenshot();
    f32 brightest = 0;
    // Samples a column near the left edge, over the middle half of the height, at each eighth
    // pixel. On a screen 720 high that is from 180 to 532, 45 pixels, and the brightest of them
    // decides.
    for (int y = screen.Height() / 4; y < screen.Height() * 3 / 4; y += 8) {
        const Color pixel = screen.Pixel(screen.Width() / 16, y);
        brightest = std::max(brightest, (pixel.r + pixel.g + pixel.b) / 3);
    }
    EXPECT_LT(brightest, 0.5f) << "a white copy shows at most half as bright";
}
