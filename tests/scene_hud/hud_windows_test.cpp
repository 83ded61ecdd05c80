/*
 * Plays the windows around the fishing table through a whole running game, with the client and the
 * sandbox server working together. Most tests take a seat, open a window through the bar's own
 * buttons, act on it, and then compare up to three things: the words on the screen, the client's
 * state, and the commands that the server's tap has recorded. Those records add up over a test
 * unless it clears them, so a later check expects a running total. Replies can be muted or
 * overridden in the tap, which must happen before the action that calls for them.
 */
#include <gmock/gmock.h>

#include "config/settings/battle_settings.h"
#include "core/scene_obj_mgr.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "global_ui/exit_windows.h"
#include "hall/hall_logic_ui.h"
#include "hall/rooms/hall_select_room.h"
#include "net/protocol/commands/forge.h"
#include "player/managers/requests.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "sandbox/features/inventory.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/fish_map.h"
#include "scene_hud/fish_push.h"
#include "scene_hud/scene_change_launcher.h"
#include "scene_hud/ui_launcher_element.h"
#include "shop/vip/vip_logic_ui.h"
#include "tests/rig/cover.h"
#include "tests/rig/logon.h"
#include "tests/scene/scene_test.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

class HudWindows : public SceneTest {
protected:
    sandbox::Inventory& Bank() { return game.Server().Get<sandbox::Inventory>(); }
    // Gives a command sent by the last tap time to arrive before counting. The result is the total
    // so far: to show that a tap sent nothing, a test expects the same number as before it.
    size_t Received(NetCmdType type) {
        game.RunFor(0.3f);
        return game.Server().Tap().received.Count(type);
    }
    bool Tells(std::string_view text) {
        game.RunFor(0.2f);
        return game.ShowsText(text);
    }

    // Needs a seat at a table, as the buttons belong to the table's bar. The last half second lets
    // the strip of cannons settle before a test reads which row is in the middle.
    void OpenCannons() {
        game.Tap("board");
        game.Tap("ChangeCannon");
        game.RunUntilOpen(SceneChangeLauncher::WindowPath);
        game.RunFor(0.5f);
    }
    // Call it only while the window exists, since it goes through Instance. A type that has no row
    // gives null, which tests use to show that a cannon is not listed.
    static Ref<UILauncherElement> Row(u8 type) { return SceneChangeLauncher::Instance->RowOf(type); }
    std::string Caption(u8 type) { return game.Text(Format("Launcher{0}/container/btn/Label", type)); }
    // An empty name stands for no selected row, so a comparison fails with a readable message
    // instead of following a null reference.
    static std::string Centred() {
        const Ref<Node> row = SceneChangeLauncher::Instance->SelectedRow();
        return row ? row->Name() : "";
    }

    // Returns as soon as the window counts as open. Tests that look at its rows or measure its
    // layout run another half second first.
    void OpenFishMap() {
        game.Tap("ButtonArrow");
        game.Tap("ButtonLllUstrations");
        game.RunUntilOpen(FishMap::WindowPath);
    }

    // What the unlock button of the bar asks for.
    void Unlock(u8 rateIndex) {
        // Asks through the player's data rather than by a tap, because the button itself stays
        // hidden at the table.
        PlayerRole::Instance().RoleInfo().ChangeRoleRateValue(rateIndex);
        // Waits until the client's index has gone past the rate asked for: after Unlock(6) it must
        // read at least 7.
        game.RunUntil([rateIndex] { return PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex() > rateIndex; },
                      "the unlock");
        // Gives a window that the unlock calls up time to open, so that a check that none is open
        // means something.
        game.RunFor(0.5f);
    }
};

// The second argument halves the number. Half of an odd number keeps one decimal, as 20001 gives
// 10000.5, while half of an even one is written without any, as 10000 gives 5000.
TEST(FishCoinRates, AGoldTorpedoIsWorthHalf) {
    EXPECT_EQ(ConvertFishCoin::RateText(5, false), "X5");
    EXPECT_EQ(ConvertFishCoin::RateText(5, true), "X2.5");
    EXPECT_EQ(ConvertFishCoin::RateText(10000, true), "X5000");
    EXPECT_EQ(ConvertFishCoin::RateText(20001, true), "X10000.5");
    EXPECT_EQ(ConvertFishCoin::RateText(1, true), "X0.5");
}

// Cannon 0 is in use on sitting down, 1 is owned and 9 is not, so the first three captions cover
// the three states of a row's button.
TEST_F(HudWindows, TheCannonWindowCentresTheCannonInUseAndEquipsAnOwnedOne) {
    SitAtTable(game);
    OpenCannons();
    EXPECT_EQ(Centred(), "Launcher0");
    EXPECT_EQ(Caption(0), StringTable::GetString("launcher_in_use"));
    EXPECT_EQ(Caption(1), StringTable::GetString("launcher_equip"));
    EXPECT_EQ(Caption(9), StringTable::GetString("launcher_get"));
    EXPECT_FALSE(Row(14)) << "the match's cannon is never listed";

    game.Tap("Launcher1/container/btn");
    // The seat's cannon changes once the server has answered, so the captions are read after this
    // wait. Both rows must change: the new cannon says that it is in use, and the old one can be
    // equipped again.
    game.RunUntil([] { return Seats().MySelf()->Launcher.LauncherType() == 1; }, "the change");
    game.RunFor(0.3f);
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 1u);
    EXPECT_EQ(Caption(1), StringTable::GetString("launcher_in_use"));
    EXPECT_EQ(Caption(0), StringTable::GetString("launcher_equip"));
    EXPECT_EQ(Centred(), "Launcher1");
    game.Tap("Launcher1/container/btn");
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 1u) << "the cannon in use asks for nothing";

    // A drag ends on the row nearest the middle, which alone is shown large; at the end the strip stops with its
    // last row in view rather than in the middle.
    game.Drag("DaPaoWnd", {-6000, 0});
    // The strip goes on moving after the finger lifts. The selected row is read when it has come
    // to rest.
    game.RunFor(2);
    EXPECT_EQ(Centred(), "Launcher12");
    EXPECT_EQ(game.Find("Launcher12/container")->Scale().x, 1);
    EXPECT_TRUE(game.CanTap("Launcher13/container/btn"));
    EXPECT_LT(game.Find("Launcher1/container")->Scale().x, 1);
    // A tap on this row is answered with a hint alone: the count of change commands stays at the
    // one sent for cannon 1.
    game.Tap("Launcher12/container/btn");
    EXPECT_TRUE(Tells("Limited time cannon fort"));
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 1u);

    // A cannon below the time-limited ones that the player lacks is had through the VIP levels.
    game.Tap("UICommonHintWnd/CenterBtn");
    // Goes back in steps of 300 until the button of row 9 can be pressed, with a second for the
    // strip to settle after each. The limit of six keeps the loop finite if the row never comes
    // into view.
    for (int drags = 0; drags < 6 && !game.CanTap("Launcher9/container/btn"); ++drags) {
        game.Drag("DaPaoWnd", {300, 0});
        game.RunFor(1);
    }
    game.Tap("Launcher9/container/btn");
    game.RunUntilOpen(VIPLogicUI::WindowPath);
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 1u);
}

// Over a slow line a double click on a cannon asks for it once; with no answer at all the wait ends with a word, and
// the cannon may be asked for again.
TEST_F(HudWindows, ADoubleClickOnACannonAsksForItOnce) {
    SitAtTable(game);
    OpenCannons();
    // Mutes the answer and not the request: CMD_CHANGE_LAUNCHER_TYPE still reaches the server and
    // is counted, while the client is left waiting.
    game.Server().Tap().muted.insert(CMD_CHANGE_LAUNCHER);
    game.DoubleTap("Launcher1/container/btn");
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 1u);

    // Must be in scope while the wait runs out, because the client reports the missing answer as
    // an error during the next line.
    const ExpectedErrors errors{"A change of cannon had no answer"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
    // The answer has to get through again before the second double click, or the seat's cannon
    // would not change. The total of two below is one request for each double click.
    game.Server().Tap().muted.clear();
    game.DoubleTap("Launcher1/container/btn");
    game.RunUntil([] { return Seats().MySelf()->Launcher.LauncherType() == 1; }, "the change");
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 2u);
    EXPECT_EQ(Caption(1), StringTable::GetString("launcher_in_use"));
}

TEST_F(HudWindows, ASwitchedOffCannonLeadsToTheTopUpAndAnUnreadableReplyShowsNoRows) {
    SitAtTable(game);
    // Has to be in place before the window opens. Each list is a string inside the JSON, indexed
    // by cannon type: type 0 has 1 and is on, type 1 has 0 and is off, with "Top up" as its title
    // and 3 as its VIP entry, which shows the VIP lock. Type 2 has no entry in any of them.
    game.Server().Tap().httpOverrides["V1_E_007C"] = {
        200, R"({"data":{"cannons":"[1,0]","cannonstitle":"[,Top up]","cannonvips":"[0,3]"}})"};
    OpenCannons();
    EXPECT_TRUE(game.IsShown("Launcher1/container/lock"));
    EXPECT_TRUE(game.IsShown("Launcher1/container/VipLock"));
    EXPECT_EQ(Caption(1), StringTable::GetString("launcher_equip")) << "an owned cannon still says so";
    EXPECT_TRUE(game.IsShown("Launcher2/container/lock")) << "a type past the end of the lists is off";
    EXPECT_FALSE(game.IsShown("Launcher2/container/VipLock"));
    EXPECT_FALSE(game.IsShown("Launcher0/container/lock"));
    // A cannon that is switched off asks for no change even when it is owned. Its tap closes this
    // window and opens the top-up tips, with the title listed for that type.
    game.Tap("Launcher1/container/btn");
    game.RunUntilClosed(SceneChangeLauncher::WindowPath);
    EXPECT_EQ(Received(CMD_CHANGE_LAUNCHER_TYPE), 0u);
    game.RunUntilOpen(ChargeTipsWnd::WindowPath);
    EXPECT_EQ(game.Text("Tips"), "Top up");
    game.Tap("Close");

    // Three ways for the reply to be of no use: text that is not JSON, an error code with no data,
    // and data whose cannon list opens a bracket without closing it. In each case the window still
    // opens, but without rows.
    for (const std::string body : {"not json", R"({"code":"9","msg":"No"})",
                                   R"({"data":{"cannons":"[","cannonstitle":"[]","cannonvips":"[]"}})"}) {
        game.Server().Tap().httpOverrides["V1_E_007C"] = {200, body};
        OpenCannons();
        EXPECT_FALSE(Row(0)) << body;
        // The window has to be closed in each round, so that the next opening takes the next body.
        game.Tap("mask");
        game.RunUntilClosed(SceneChangeLauncher::WindowPath);
    }
}

TEST_F(HudWindows, ATimedCannonCountsDownAndIsGoneWhenItsTimeRunsOut) {
    // Logs on before sitting down so that there is a player to grant the cannon to, and the cannon
    // is already owned when the window opens.
    LogOnAsGuest(game);
    Bank().Grant(game.Server().Player(), {1304, 1, 1});
    SitAtTable(game);
    OpenCannons();
    // The length is chosen to leave row 4 nearest the middle; the check of the centred row guards
    // that choice.
    game.Drag("DaPaoWnd", {-1040, 0});
    game.RunFor(1);
    EXPECT_EQ(Centred(), "Launcher4");
    game.Tap("Launcher4/container/btn");
    game.RunUntil([] { return Row(4)->State() == LaunchState::AlreadyEquip; }, "the change");
    game.RunFor(0.1f);
    // Less than a minute is left, and the pattern allows for up to ten seconds spent on sitting
    // down and equipping. Slower steps before this line would take the text out of the fifties.
    EXPECT_THAT(game.Text("Launcher4/container/TimeLabel"), testing::MatchesRegex("0d 00:00:5[0-9] left"));
    // At most 59 seconds were left, so a full minute is sure to pass the end while the window
    // stays open.
    game.RunFor(60);
    EXPECT_EQ(Row(4)->State(), LaunchState::WithOutGet);
    EXPECT_FALSE(game.IsShown("Launcher4/container/TimeLabel"));
}

TEST_F(HudWindows, FishCoinsAreTradedForTorpedoesAndBack) {
    LogOnAsGuest(game);
    // One white torpedo is enough for the one trade into fish coins below.
    Bank().Grant(game.Server().Player(), ConvertFishCoin::WhiteBullet, 1);
    SitAtTable(game, {.Room = ConvertFishCoin::FishCoinTables});
    game.Tap("board");
    game.Tap("Convert");
    game.RunUntilOpen(ConvertFishCoin::WindowPath);
    game.RunFor(0.3f);
    EXPECT_FALSE(game.IsShown("btn/fastJoin")) << "at a table there is no way to the tables";
    EXPECT_FALSE(game.IsShown("BulletLauncher0/Button")) << "the cannon's panel folds away under the window";
    EXPECT_EQ(game.Text("con/1/count"), "X10000");
    EXPECT_EQ(game.Text("con/4/count"), "X5000 =");

    // This row is refused with a word. The totals at the end, one command of each kind, also show
    // that this tap sent neither.
    game.Tap("con/2/btn");
    EXPECT_TRUE(Tells(StringTable::GetString("ohtertext132")));
    EXPECT_EQ(Received(CMD_CL_ToGoldBullet), 0u);

    // The torpedo brings 10000 fish coins. The gold torpedo bought after it costs 5000 of them,
    // which leaves the 5000 awaited below.
    game.Tap("con/1/btn");
    game.RunUntil([this] { return game.Text("bg/mynum/Label") == "10000"; }, "the fish coins");
    EXPECT_TRUE(Tells(StringTable::GetString("ohtertext131")));
    // The trade's buttons rest for a moment after a press, however quick the answer, or a double click would trade
    // twice; a player reads the coins first.
    game.RunFor(static_cast<f32>(SpendGuard::SettleSeconds));
    game.Tap("con/4/btn");
    game.RunUntil([this] { return game.Text("bg/mynum/Label") == "5000"; }, "the gold torpedo");
    EXPECT_EQ(Received(CMD_CL_ToFishCoin), 1u);
    EXPECT_EQ(Received(CMD_CL_ToGoldBullet), 1u);

    LeaveTable(game);
    EXPECT_FALSE(game.IsOpen(ConvertFishCoin::WindowPath)) << "it closes with the table";
}

TEST_F(HudWindows, FromTheHallTheTradeLeadsToTheFishCoinTables) {
    LogOnAsGuest(game);
    sandbox::Account& me = game.Server().Player();
    // Takes whatever number of gold torpedoes the player has, so that the trade below has nothing
    // to give. It is asserted because the refusal depends on it.
    ASSERT_TRUE(
        Bank().Take(me, ConvertFishCoin::GoldBullet, static_cast<u32>(Bank().Count(me, ConvertFishCoin::GoldBullet))));
    game.Tap("ButtonFishCoin");
    game.RunUntilOpen(ConvertFishCoin::WindowPath);
    game.Tap("con/3/btn");
    EXPECT_TRUE(Tells(StringTable::GetString("ohtertext128")));
    EXPECT_EQ(Received(CMD_CL_ToFishCoin), 0u);
    // The way to the tables is offered here because the window was opened from the hall; it opens
    // the choice of rooms and closes the trade.
    game.Tap("fastJoin");
    game.RunUntilOpen(HallSelectRoom::WindowPath);
    game.RunUntilClosed(ConvertFishCoin::WindowPath);
}

TEST_F(HudWindows, TheFishGuideStopsAtAnUnknownFishAndPagesThroughHowToPlay) {
    SitAtTable(game);
    // The next line overwrites the third entry, so the list must have at least three.
    ASSERT_GE(FishSetting::SortFishList.size(), 3u);
    // Puts a fish that the guide does not know in third place, before the window builds its rows.
    FishSetting::SortFishList[2].FishID = 200;
    OpenFishMap();
    game.RunFor(0.5f);
    const Ref<Node> grid = game.Find("Scroll View/Info");
    // Two rows are the entries at 0 and 1: the list ends at the unknown fish rather than skipping
    // it and going on.
    EXPECT_EQ(std::ranges::count_if(grid->ChildSpan(), [](const Node* row) { return row->IsActive(); }), 2);
    const FishData& cheapest = FishSetting::FishDataList.at(FishSetting::SortFishList[0].FishID);
    EXPECT_TRUE(game.ShowsText(cheapest.Name));
    EXPECT_TRUE(game.ShowsText(Format("x{0}", cheapest.Gold)));

    game.Tap("GameTab");
    EXPECT_FALSE(game.IsShown("FishDescriptionPanel"));
    EXPECT_FALSE(game.CanTap("PreBtn"));
    // The pages count from 0, so three presses lead from the first to page 3, the last, where the
    // button for the next one goes away.
    for (int page = 0; page < 3; ++page)
        game.Tap("NextBtn");
    game.RunFor(0.2f);
    EXPECT_FALSE(game.IsShown("NextBtn"));
    // Taken while the window is open, so that it can show after the closing that the window still
    // exists.
    const Ref<FishMap> map = WindowsManager::Instance().GetWindowConponent<FishMap>(FishMap::WindowPath);
    EXPECT_EQ(map->Page(), 3);
    game.Tap("PreBtn");
    EXPECT_TRUE(game.CanTap("NextBtn"));
    EXPECT_EQ(map->Page(), 2);

    game.Tap("CloseWnd");
    game.RunFor(0.5f);
    EXPECT_FALSE(WindowsManager::Instance().IsOpenState(FishMap::WindowPath));
    EXPECT_TRUE(map) << "it is kept for the next time";
}

// The brightest pixel that the screen shows of a widget: its three channels added up.
f32 Brightest(const Image& screen, const Widget& widget) {
    const Camera& camera = *SceneObjMgr::Instance().UICamera();
    const Rect world = widget.WorldRect();
    // The rectangle's two corners are turned into screen points, which bound the pixels to look
    // at; the upper bounds are left out.
    const Vec3 low = camera.WorldToScreen(Vec3(world.Min(), 0));
    const Vec3 high = camera.WorldToScreen(Vec3(world.Max(), 0));
    f32 brightest = 0;
    for (int y = int(low.y); y < int(high.y); ++y) {
        for (int x = int(low.x); x < int(high.x); ++x) {
            // Screen points count upwards from the bottom and the picture's rows downwards from
            // the top. On a picture 720 high, y 0 reads row 719.
            const Color pixel = screen.Pixel(x, screen.Height() - 1 - y);
            brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
        }
    }
    return brightest;
}

TEST_F(HudWindows, TheIdleCountdownStandsInFrontOfTheFishGuide) {
    SitAtTable(game);
    OpenFishMap();
    game.RunFor(0.5f);
    const Ref<Sprite> icon = game.Find("Scroll View/Info/Item/Icon")->Get<Sprite>();
    // Measured before the countdown appears, as the measure for the same spot under the dim.
    const f32 shown = Brightest(game.Screenshot(), *icon);
    // An icon that was dark to begin with would make the comparison at the end worthless, so the
    // test stops here in that case.
    ASSERT_GT(shown, 1.5f) << "the guide shows its first fish";

    // Nothing is tapped from here on, as the countdown comes only to a player who stays idle.
    game.RunUntil([this] { return game.IsOpen(ExitGameTips::WindowPath); }, "the idle countdown", 65);
    game.RunFor(0.3f);
    EXPECT_TRUE(game.CanTap("ExitGameTipsWnd/Close"));
    EXPECT_FALSE(game.CanTap("FishMap/CloseWnd")) << "the countdown's dim lies over the guide";
    EXPECT_LT(Brightest(game.Screenshot(), *icon), shown * 0.4f) << "the guide's fish are drawn under the dim";
}

// The table's side columns stay whole beside its widest windows, at any width of screen, rather than show "eep Freeze":
// no word beside a window runs under its left or right edge.
TEST_F(HudWindows, TheWidestWindowsLeaveTheSideColumnsWhole) {
    SitAtTable(game);
    // Collects the words that the window's frame cuts at its left or right edge. Their middle must
    // lie between the frame's bottom and top, and they must stick out sideways and still overlap
    // it. With a frame from 100 to 900, words from 60 to 140 are cut, while words from 20 to 90
    // stand clear and words from 120 to 300 lie inside.
    const auto cutAtTheSides = [](std::string_view window) {
        const Rect frame = Drawn(WindowsManager::Instance().GetWindow(window)->Find("Frame"));
        std::vector<std::string> cut;
        // Visits the whole interface and not just the window, since the words at risk belong to
        // the table.
        UiRoot::Instance->GetNode().Visit([&](Node& node) {
            const Ref<Label> label = node.Get<Label>();
            if (!label || !node.IsActiveInTree() || label->ShownText().empty())
                return;
            const Rect words = WordsOf(*label);
            const bool beside = words.Center().y > frame.Min().y && words.Center().y < frame.Max().y;
            const bool across = words.Min().x < frame.Min().x || words.Max().x > frame.Max().x;
            if (beside && across && words.Overlaps(frame))
                cut.push_back(label->ShownText());
        });
        return cut;
    };
    OpenFishMap();
    game.RunFor(0.5f);
    EXPECT_THAT(cutAtTheSides(FishMap::WindowPath), testing::IsEmpty()) << "the Fish Guide";
    game.Tap("CloseWnd");
    game.RunUntilClosed(FishMap::WindowPath);
    OpenCannons();
    EXPECT_THAT(cutAtTheSides(SceneChangeLauncher::WindowPath), testing::IsEmpty()) << "the cannons";
}

// The bar keeps its unlock panel hidden at every table, so no finger reaches it. Shown, a double click on it unlocks
// one rate and asks once, whether the answer comes within the click or is held back past it: a second press that came
// after the answer would buy the next rate, and one before it would ask again for the rate on its way.
TEST_F(HudWindows, TheBarsUnlockButtonIsHiddenAndUnlocksOneRateForADoubleClick) {
    SitAtTable(game);
    constexpr u8 Unlocked = 3;
    // A reference into the server's own record, so the checks in the loop see each unlock without
    // fetching it again.
    int256& rates = game.Server().Player().role.RateValue;
    for (u8 rate = 0; rate < Unlocked; ++rate)
        int256Function::SetBitStates(rates, rate, true);
    // The bits were set on the server's side by hand, so the client is given the same value, or
    // the two would disagree about the next rate.
    Me().SetRateValue(rates);
    Bank().Add(game.Server().Player(), sandbox::Money::Diamonds, 100'000);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.CanTap("UnlockCannon"));
    EXPECT_FALSE(game.CanTap("ButtonUnLock"));

    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held back" : "at once");
        const u8 next = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
        const i64 diamonds = sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Diamonds);
        game.Find("FishingPattern/ContainerLeft")->Find("UnlockCannon")->SetActive(true);
        game.RunFor(1);
        // Starts the count afresh, so that each round expects exactly one request.
        game.Server().Tap().ClearRecords();
        // The price and the rate's reward refresh the bar as much as the rate does, and hide the panel.
        if (held)
            game.Server().Tap().muted = {CMD_LC_ChangeRoleRateValue, CMD_LC_ChangeRoleCurrency, CMD_LC_ChangeRoleGlobe};
        game.DoubleTap("UnlockCannon");
        game.RunFor(2);
        game.Server().Tap().muted.clear();
        EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ChangeRoleRateValue), 1u);
        // The rate asked for is unlocked and the one after it is not; the balance below shows that
        // one price was paid.
        EXPECT_TRUE(int256Function::GetBitStates(rates, next));
        EXPECT_FALSE(int256Function::GetBitStates(rates, next + 1));
        EXPECT_EQ(sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Diamonds),
                  diamonds - BulletSetting::RateUnlock.at(next));
        // In the round with muted replies the client has not heard of its new rate. This brings it
        // level with the server.
        Me().SetRateValue(rates);
        game.RunFor(0.5f);
    }
}

TEST_F(HudWindows, TheNextSeaIsOfferedOnceWhenItsLowestBetIsUnlocked) {
    SitAtTable(game);
    // The next sea's lowest bet is the rate at index 6, so index 5 must not bring the offer yet.
    Unlock(5);
    EXPECT_FALSE(game.IsOpen(FishPush::WindowPath)) << "the next sea's lowest bet is still locked";
    Unlock(6);
    game.RunUntilOpen(FishPush::WindowPath);
    EXPECT_EQ(game.Text("FishPush/rate"), std::to_string(BulletSetting::BulletRate.at(6)));
    EXPECT_EQ(game.Text("FishPush/sea"), "Kelp Forest");
    // The offer is remembered for this player and this sea, which is why unlocking rate 7 below
    // does not bring it back.
    EXPECT_TRUE(Preferences::Has(FishPush::OfferKey(Me().GetUserID(), 1)));
    game.Tap("Close");
    game.RunUntilClosed(FishPush::WindowPath);
    // Closing the offer leaves no room marked as the next one to join.
    EXPECT_EQ(HallLogicUI::NextJoinRoomType, HallLogicUI::NoRoom);

    Unlock(7);
    EXPECT_FALSE(game.IsOpen(FishPush::WindowPath));
}

TEST_F(HudWindows, AcceptingTheOfferLeavesForTheNextSeaOnceTheHallAllowsIt) {
    SitAtTable(game);
    Unlock(6);
    game.RunUntilOpen(FishPush::WindowPath);
    Bank().Add(game.Server().Player(), sandbox::Money::Gold, -1'000'000);
    // Waits for the client's own count of gold to fall below the 2000 that the sea asks for,
    // before the offer is accepted.
    game.RunUntil([] { return Me().GetGlobel() < 2000; }, "the loss");
    game.Tap("Next");
    EXPECT_TRUE(Tells(KeyText("join_room_failed1", 2000)));
    game.Tap("CenterBtn");
    EXPECT_TRUE(game.IsOpen(FishPush::WindowPath)) << "the hall's check refused the sea";
    EXPECT_TRUE(SceneRuntime::SceneLogic());

    Bank().Add(game.Server().Player(), sandbox::Money::Gold, 20000);
    game.RunUntil([] { return Me().GetGlobel() >= 2000; }, "the gold");
    // The refusal left the offer open, so the same button can be pressed again now that the gold
    // suffices.
    game.Tap("Next");
    RunUntilSeated(game);
    EXPECT_EQ(Scene().GetRoomTypeID(), 1);
}

}  // namespace
