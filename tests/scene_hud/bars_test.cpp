/*
 * Presses the buttons of the table's bars as a player would, and checks what is sent, shown and
 * bought. The fixture's Sit silences the sandbox's skill answers, so those tests look at the
 * request; tests that call SitAtTable themselves get the real answer, with cool-downs and stock.
 * Requests are counted in the server's log, and texts are looked up by their key. Different rooms
 * bring up different bars: the ordinary one, the torpedo, big match and VIP tables, and a match's
 * own layout.
 */
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "global_ui/settings_wnd.h"
#include "hall/hall_logic_ui.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/shop.h"
#include "player/roles/role_me.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/fold_outs.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/fish_map.h"
#include "scene_hud/kb_ui.h"
#include "scene_hud/ping_ui.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/skills/skill_states.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "tests/rig/fake_network.h"
#include "tests/rig/logon.h"
#include "tests/scene/scene_test.h"
#include "tests/shop/bag_test.h"
#include "ui/pointer/pointer.h"
#include "ui/widgets/sprite.h"

namespace {

class Bars : public SceneTest {
protected:
    using enum SkillType;

    // The sandbox only counts skill requests here: what a skill does is tested with the skills.
    void Sit(u8 room = 0) {
        // A muted command is still logged, so Sent can count it while the client waits for an
        // answer that does not come.
        game.Server().Tap().muted.insert(CMD_USE_SKILL);
        SitAtTable(game, {.Room = room});
        game.RunFor(0.5f);
    }
    sandbox::Inventory& Bank() { return game.Server().Get<sandbox::Inventory>(); }
    // Runs 0.3 seconds first, so that a request on its way is counted. The count covers the whole
    // game, so a test compares it with an earlier one, and each call also uses up time of a
    // running cool-down.
    size_t Sent(NetCmdType type) {
        game.RunFor(0.3f);
        return game.Server().Tap().received.Count(type);
    }
    // Gives the message 0.2 seconds to appear, then looks for the text that belongs to the key, so
    // a change of wording does not break the tests.
    bool Tells(std::string_view key) {
        game.RunFor(0.2f);
        return game.ShowsText(StringTable::GetString(key));
    }
    // A reference into the settings that the client itself reads, so what a test writes here
    // changes the game's behaviour.
    static SkillData& Skill(SkillType type) { return SkillSetting::SkillDataList.at(static_cast<u8>(type)); }
    // Makes a use cost one item more than the player has.
    static void RunShortOf(SkillType type) {
        // With 3 in the bag the second entry asks for 4. The sum is cut to a byte, so the bag must
        // hold fewer than 255.
        Skill(type).NumRequire = {{1, 0}, {5, static_cast<u8>(SkillUse::CountInBag(type) + 1)}};
    }
};

TEST_F(Bars, TheMenuLeavesTheTableButAsksDuringTheGuide) {
    Sit();
    EXPECT_FALSE(game.IsShown("WaitOherPlayer/0"));
    EXPECT_TRUE(game.IsShown("WaitOherPlayer/1"));
    game.Tap("ButtonArrow");
    // Longer than the menu stays open without a press.
    game.RunFor(5.5f);
    EXPECT_FALSE(game.CanTap("ButtonExit")) << "the menu folds by itself";

    // With the state at false the exit button asks first; once it is set to true the same button
    // leaves at once.
    SkillBar::SetGUIDState(false);
    game.Tap("ButtonArrow");
    game.Tap("ButtonExit");
    EXPECT_TRUE(Tells("ohtertext270"));
    game.Tap("RightBtn");
    EXPECT_EQ(Sent(CMD_BULLET), 0u) << "a press on the bar never fires";

    SkillBar::SetGUIDState(true);
    game.Tap("ButtonExit");
    game.RunUntil([] { return !SceneRuntime::SceneLogic(); });
    // Both bars clear their static Instance when the table goes, so code that runs in the hall can
    // test it for null.
    EXPECT_FALSE(SkillBar::Instance);
    EXPECT_FALSE(KB_UI::Instance);
}

TEST_F(Bars, APressOnTheMenuAsItFoldsLandsOnTheMenu) {
    Sit();
    const size_t shots = Sent(CMD_BULLET);
    game.Tap("ButtonArrow");
    // Taken while the menu is fully open, because the press below goes to a place on the screen
    // and not to a named button.
    const Vec2 shop = *Pointer::FindPressPoint(*game.Find("OhterButton/Sprite/ButtonShop"));
    // Ends two frames into the fade: the button is still drawn, and a press that fell through it
    // would fire the cannon. The unchanged number of shots rules that out.
    game.RunFor(FoldOutGroup::mDelayTime);
    game.RunFrames(2);
    ASSERT_TRUE(game.IsShown("OhterButton/Sprite/ButtonShop")) << "still fading away";

    game.PointerDown(shop);
    game.RunFrames(6);  // A tap that outlasts the fade.
    game.PointerUp();
    game.RunUntilOpen(PayLogicUI::WindowPath);
    EXPECT_EQ(Sent(CMD_BULLET), shots);
}

// Every button of the bar, pressed as a player presses it, with whatever group folds it away opened first.
TEST_F(Bars, EachButtonOfTheBarLeadsWhereItShould) {
    Sit();
    // A high VIP level and five items of each skill leave neither a level lock nor an empty bag to
    // stop a press.
    bag_test::SetVip(game, 9);
    for (u8 type = 0; type < SkillSetting::SkillDataList.size(); ++type)
        Bank().Grant(game.Server().Player(), Skill(SkillType{type}).ItemId, 5);
    game.RunFor(0.5f);
    // Taps the opener just when the button cannot be reached, since a tap on the opener of an open
    // group could fold it away. The half second lets the group unfold.
    const auto press = [&](std::string_view opener, std::string_view button) {
        if (!opener.empty() && !game.CanTap(button)) {
            game.Tap(opener);
            game.RunFor(0.5f);
        }
        game.Tap(button);
    };

    const std::tuple<std::string_view, std::string_view, SkillType> skills[]{
        {"", "Public/Button/ButtonLock", SKILL_LOCK},
        {"", "Public/Button/ButtonAccelerate", SKILL_ACCELERATE},
        {"", "ContainerRight/ButtonCall", SKIIL_CALL},
        {"", "ContainerRight/ButtonFrozen", SKILL_FROZEN},
        {"", "ButtonSuperCall", SKILL_BOSS_CALL},
        {"ButtonBullet", "BronzeBullet", SKILL_BRONZE_BULLET},
        {"ButtonBullet", "SilverBullet", SKILL_SILVER_BULLET},
        {"ButtonBullet", "GlodBullet", SKILL_GOLD_BULLET},
        {"ButtonBullet", "ButtonWhiteBullet", SKILL_WHITE_BULLET},
        {"ButtonBullet", "ButtonMeteorite", SKILL_DISASTER},
        {"ButtonRight", "Storms/Lightning", SKILL_LIGHTING},
        {"ButtonRight", "Storms/Freeze", SKILL_FREEZE},
        {"ButtonRight", "Storms/Tornado", SKILL_TORNADO},
        {"ButtonSkill", "Skill/Shot", SKILL_BULLET_SHOT},
        {"ButtonSkill", "Skill/Chain", SKILL_BULLET_PENETRATION_CHAIN},
        {"ButtonSkill", "Skill/Rebound", SKILL_BULLET_PENETRATION_REBOUND},
    };
    // Expects exactly one new request and the right skill id in it, so a button wired to its
    // neighbour's skill fails.
    const auto asksFor = [&](std::string_view opener, std::string_view button, SkillType type) {
        const size_t before = Sent(CMD_USE_SKILL);
        press(opener, button);
        ASSERT_EQ(Sent(CMD_USE_SKILL), before + 1) << button;
        EXPECT_EQ(game.Server().Tap().received.Last<NetCmdUseSkill>().SkillID, static_cast<u8>(type)) << button;
        // Skills from the bag are accepted once a second, so the next button must wait for that to
        // pass.
        game.RunFor(1);
    };
    for (const auto& [opener, button, type] : skills)
        asksFor(opener, button, type);

    const std::pair<std::string_view, std::string_view> windows[]{
        {"OhterButton/Sprite/ButtonShop", PayLogicUI::WindowPath},
        {"ContainerRight/GetGold", PayLogicUI::WindowPath},
        {"ContainerRight/OnlineReward", OnlineRewardWnd::WindowPath},
        {"OhterButton/Sprite/ButtonSettings", SettingsWnd::WindowPath},
        {"OhterButton/Sprite/ButtonLllUstrations", FishMap::WindowPath},
    };
    for (const auto& [button, window] : windows) {
        press("ButtonArrow", button);
        game.RunUntilOpen(window);
        // The window would cover the bar, so it is removed and given time to go before the next
        // press.
        WindowsManager::Instance().DestroyWindow(window);
        game.RunFor(0.5f);
    }

    // The lottery's panel and its window stand only at a bomb table.
    LeaveTable(game);
    Sit(49);
    press("ButtonLuckDraw", "ContainerLeft/LuckDraw");
    game.RunUntilShown("LotteryDraw/BtnBack");
    game.Tap("LotteryDraw/BtnBack");
    game.RunFor(0.5f);

    // Level 2 is turned away with a message and level 3 gets the question, so the match opens
    // between these two.
    Me().SetLevel(2);
    press("", "ContainerLeft/ButtonMatch");
    EXPECT_TRUE(Tells("MatchButtonText16"));
    game.RunFor(2);
    Me().SetLevel(3);
    press("", "ContainerLeft/ButtonMatch");
    EXPECT_TRUE(Tells("ohtertext24"));
    game.Tap("UICommonHintWnd/LeftBtn");
    game.RunUntilOpen(HallLoginUI_Contest::WindowPath);
    EXPECT_TRUE(game.IsOpen(HallMatch::WindowPath));
    // The flag must be down again once the match windows are open.
    EXPECT_FALSE(HallLogicUI::FishGameGoToMatch);

    // A match's table has a layout of its own, whose leave button asks first.
    game.RunFor(1);
    game.Tap("matchitem/false");
    game.RunFor(1);
    game.Tap("matchitem/ture");
    RunUntilSeated(game);
    game.RunFor(1);
    asksFor("", "MatchPattern/Skill/ButtonCall", SKIIL_CALL);
    asksFor("", "MatchPattern/Skill/ButtonAccelerate", SKILL_ACCELERATE);
    press("", "MatchPattern/BackHall");
    EXPECT_TRUE(Tells("Match_Leave_Warning"));
    game.Tap("UICommonHintWnd/LeftBtn");
    game.RunUntil([] { return !SceneRuntime::SceneLogic(); }, "the hall");
}

TEST_F(Bars, ASwitchedOffSkillSaysWhyAndIsNotUsed) {
    // Set before sitting down, because the bar takes its switches from this reply. The fourth item
    // is 0, and the fourth title is the reason shown for the freeze.
    game.Server().Tap().httpOverrides["V1_E_007C"] = sandbox::HttpReply::Text(
        R"({"code":"0000","data":{"items":"[1,1,1,0,1]","itemstitle":"[a,b,c,Freezing is off today.,e]"}})");
    Sit();
    // The player owns the skill, so neither a purchase nor an empty bag can explain why nothing is
    // sent.
    Bank().Grant(game.Server().Player(), Skill(SKILL_FROZEN).ItemId, 2);
    game.Tap("ButtonFrozen");
    game.RunUntilOpen(ChargeTipsWnd::WindowPath);
    EXPECT_EQ(game.Text("Tips"), "Freezing is off today.");
    EXPECT_EQ(Sent(CMD_USE_SKILL), 0u);
}

TEST_F(Bars, ASkillFromTheBagIsAskedForOnceASecond) {
    Sit();
    Bank().Grant(game.Server().Player(), Skill(SKILL_FROZEN).ItemId, 2);
    game.RunFor(0.3f);
    // With items in the bag the button shows no price.
    EXPECT_FALSE(game.IsShown("ButtonFrozen/price"));
    game.Tap("ButtonFrozen");
    // The second tap falls within the same second and gets a message instead of a second request.
    game.Tap("ButtonFrozen");
    EXPECT_TRUE(Tells("ohtertext233"));
    EXPECT_EQ(Sent(CMD_USE_SKILL), 1u);

    // The second has passed, so what stops the next tap is the clearing of the sea, as the other
    // message shows.
    game.RunFor(1);
    Scene().SetClearScene();
    game.Tap("ButtonFrozen");
    EXPECT_TRUE(Tells("PauseUseSkill"));
    EXPECT_EQ(Sent(CMD_USE_SKILL), 1u);
}

TEST_F(Bars, AMissingSkillIsBoughtAndThenUsedButATorpedoIsNot) {
    Sit();
    // Enough diamonds to pay for the missing item; without them the purchase itself could fail.
    Bank().Add(game.Server().Player(), sandbox::Money::Diamonds, 1000);
    RunShortOf(SKILL_FROZEN);
    RunShortOf(SKILL_BRONZE_BULLET);
    game.RunFor(0.3f);
    game.Tap("ButtonFrozen");
    game.RunFor(1.5f);
    // One press leads to one purchase followed by one use, without another tap.
    EXPECT_EQ(Sent(CL_Cmd_ShopItem().GetCmdType()), 1u);
    EXPECT_EQ(Sent(CMD_USE_SKILL), 1u);

    // The torpedo is just as short in the bag, but it brings up a message and the number of
    // purchases stays at 1.
    SkillBar::Instance->UseSkill(SKILL_BRONZE_BULLET);
    EXPECT_TRUE(Tells("ohtertext18"));
    EXPECT_EQ(Sent(CL_Cmd_ShopItem().GetCmdType()), 1u);
}

// What a player goes through with the sandbox answering: the skill's button stays covered for as long as the skill
// cools down, and once the bag is empty a press buys one and uses it.
TEST_F(Bars, AUseCoversTheButtonUntilItHasCooledAndAnEmptyBagBuysTheNext) {
    // Seated without the fixture's muting, so the sandbox answers the request, takes the item and
    // starts the cool-down.
    SitAtTable(game);
    sandbox::Account& player = game.Server().Player();
    const u32 frozen = Skill(SKILL_FROZEN).ItemId;
    // Leaves exactly one item: of 3 it takes 2. The first press then uses the last one, and the
    // second has to buy.
    ASSERT_TRUE(Bank().Take(player, frozen, static_cast<u32>(Bank().Count(player, frozen)) - 1));
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("ButtonFrozen/price"));
    EXPECT_TRUE(game.IsShown("ButtonFrozen/Caption"));
    game.Tap("ButtonFrozen");
    game.RunFor(1);
    ASSERT_EQ(Bank().Count(player, frozen), 0);
    EXPECT_TRUE(game.IsShown("ButtonFrozen/cd"));
    EXPECT_TRUE(game.IsShown("ButtonFrozen/price")) << "an empty bag shows what the next one costs";
    EXPECT_FALSE(game.IsShown("ButtonFrozen/Caption")) << "the price takes the place of the name";

    // Turns interface units into pixels on a 1280 by 720 screen: (1, -0.5) becomes (1000, 180).
    // The press is made by place, as it must reach the button's spot although the button is
    // covered.
    const Vec2 button = Vec2(game.Find("ButtonFrozen")->WorldPosition()) * 360.f + Vec2(640, 360);
    game.TapAt(button);
    EXPECT_EQ(Sent(CL_Cmd_ShopItem().GetCmdType()), 0u) << "the cooling button takes no press";

    game.RunFor(Skill(SKILL_FROZEN).CDTime);
    EXPECT_FALSE(game.IsShown("ButtonFrozen/cd"));
    const i64 diamonds = Me().GetCurrency();
    game.Tap("ButtonFrozen");
    game.RunFor(1);
    EXPECT_EQ(Sent(CL_Cmd_ShopItem().GetCmdType()), 1u);
    // The first use and the one that followed the purchase.
    EXPECT_EQ(Sent(CMD_USE_SKILL), 2u);
    // The price on the button must be what was really taken from the diamonds.
    EXPECT_EQ(diamonds - Me().GetCurrency(), std::stoll(game.Text("ButtonFrozen/price/Label")));
    EXPECT_EQ(Bank().Count(player, frozen), 0) << "what was bought has been used";
    EXPECT_TRUE(game.IsShown("ButtonFrozen/cd"));
}

TEST_F(Bars, ATorpedoFromTheBagCountsDownAndCoolsItsOpener) {
    SitAtTable(game);
    Bank().Grant(game.Server().Player(), Skill(SKILL_GOLD_BULLET).ItemId, 2);
    game.RunFor(0.5f);
    game.Tap("ButtonBullet");
    const std::string before = game.Text("GlodBullet/number");
    game.Tap("GlodBullet");
    game.RunFor(1);
    // The label is an X and a number: X5 loses its first character, becomes 5 and must now read
    // X4.
    EXPECT_EQ(game.Text("GlodBullet/number"), Format("X{0}", std::stoi(before.substr(1)) - 1));
    EXPECT_TRUE(game.IsShown("ButtonBullet/cd")) << "the folded group shows the cool-down on its opener";
    game.RunFor(Skill(SKILL_GOLD_BULLET).CDTime);
    EXPECT_FALSE(game.IsShown("ButtonBullet/cd"));
}

TEST_F(Bars, TheLockMarksTheFishThatThePlayerTouchesUntilTheSkillEnds) {
    SitAtTable(game);
    const u16 id = PlaceFish(game, Turtle);
    game.Tap("ButtonLock");
    game.RunFor(0.5f);
    // The skill switches the locking on but picks no fish; that takes the touch below.
    ASSERT_TRUE(Seats().AutoLocked());
    SceneLockedUI& marker = SceneLogicUI::Instance->LockedFishUI();
    EXPECT_FALSE(marker.IsShown()) << "nothing is locked yet";

    game.TapAt(Sea().GetFishScreenPos(id).value());
    game.RunFrames(2);
    EXPECT_EQ(Seats().LockedFishID, id);
    ASSERT_TRUE(marker.IsShown());
    // The marker's x is brought to pixels, times 360 plus 640, and may be 2 pixels off the fish.
    EXPECT_NEAR(marker.m_BaseWndObject->WorldPosition().x * 360 + 640, Sea().GetFishScreenPos(id).value().x, 2);
    game.RunFor(1);
    EXPECT_GT(Sent(CMD_BULLET), 0u) << "a locked cannon fires by itself";

    // One full cool-down later the lock has ended and has taken its marker with it.
    game.RunFor(Skill(SKILL_LOCK).CDTime);
    EXPECT_FALSE(Seats().AutoLocked() || marker.IsShown());
}

TEST_F(Bars, AVipLockHidesTheCountAndOffersTheVipLevels) {
    Sit();
    Bank().Grant(game.Server().Player(), Skill(SKILL_SILVER_BULLET).ItemId, 5);
    game.Tap("ButtonBullet");
    game.RunFor(0.3f);
    EXPECT_EQ(game.Text("SilverBullet/number"), Format("X{0}", SkillUse::CountInBag(SKILL_SILVER_BULLET)));

    Skill(SKILL_SILVER_BULLET).useLevel = 4;
    // The level was changed behind the bar's back, so the bar must be told to read its settings
    // again before the lock shows.
    SkillBar::Instance->UpdateData();
    EXPECT_TRUE(game.IsShown("SilverBullet/exlock"));
    EXPECT_FALSE(game.IsShown("SilverBullet/number"));
    game.Tap("SilverBullet");
    // The bag holds five, so the VIP level alone stops the use; the press offers the way to a
    // higher level instead.
    EXPECT_EQ(Sent(CMD_USE_SKILL), 0u);
    EXPECT_TRUE(game.ShowsText("VIP 4"));
    game.Tap("UICommonHintWnd/LeftBtn");
    game.RunUntilOpen(VIPLogicUI::WindowPath);
}

TEST_F(Bars, CoolDownsRestartInPlaceAndBlockedButtonsWaitForTheEnd) {
    Sit();
    const std::vector<u8> blocked{4, 5};
    // Called twice on purpose: the second call must restart the running cool-down and not put
    // another on top.
    SkillBar::Instance->SetSkillState(2, SKILL_ACCELERATE, true, blocked);
    SkillBar::Instance->SetSkillState(2, SKILL_ACCELERATE, true, blocked);
    SkillBar::Instance->SetSkillState(0, SKILL_FROZEN, true);
    game.RunFor(1);
    // One second of two has passed, so half of the cover is left. The freeze was given 0 seconds
    // and shows no cover at all.
    EXPECT_NEAR(game.Find("ButtonAccelerate/cd")->Get<Sprite>()->FillAmount, 0.5, 0.03);
    EXPECT_FALSE(game.IsShown("ButtonFrozen/cd"));

    // After 2.2 seconds the skill's own cover has run out, but a blocked button stays covered
    // until the state is set to false, as happens at the end.
    game.RunFor(1.2f);
    EXPECT_FALSE(game.IsShown("ButtonAccelerate/cd"));
    EXPECT_TRUE(game.IsShown("ButtonLock/cd"));
    game.TapAt(Vec2(game.Find("ButtonLock")->WorldPosition()) * 360.f + Vec2(640, 360));
    // A press on the blocked button must neither use the skill nor buy one, and adding the two
    // counts checks both at once.
    EXPECT_EQ(Sent(CMD_USE_SKILL) + Sent(CL_Cmd_ShopItem().GetCmdType()), 0u);
    SkillBar::Instance->SetSkillState(2, SKILL_ACCELERATE, false, blocked);
    EXPECT_FALSE(game.IsShown("ButtonLock/cd"));
}

TEST_F(Bars, OnlyAReadableSwitchReplySwitchesFeaturesOff) {
    // Whether the list of items can be read decides, not the code: the second and the last reply
    // both carry 9, but the last has a readable list and takes effect.
    const std::pair<std::string, bool> replies[] = {
        {"not json", false},
        {R"({"code":"9","msg":"Go away"})", false},
        {R"({"data":{"items":"["}})", false},
        {R"({"code":"9","data":{"items":"[1,1 ]"}})", true},
    };
    for (const auto& [body, off] : replies) {
        game.Server().Tap().httpOverrides["V1_E_007C"] = {200, body};
        Sit();
        EXPECT_EQ(game.IsShown("Public/Button/ButtonAccelerate/lock"), off) << body;
        EXPECT_FALSE(game.IsShown("ButtonLock/lock") || game.IsShown("ButtonAuto/lock") || game.ShowsText("Go away"));
        // Stays seated after the last reply, as the press below needs the locked button.
        if (!off)
            LeaveTable(game);
    }
    game.Tap("Public/Button/ButtonAccelerate");
    EXPECT_EQ(Sent(CMD_USE_SKILL) + Sent(CL_Cmd_ShopItem().GetCmdType()), 0u);
}

TEST_F(Bars, AutoFireShootsUntilItIsSwitchedOffAnywhere) {
    Sit();
    game.Tap("ButtonAuto");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("ButtonAuto/OFF"));
    EXPECT_GT(Sent(CMD_BULLET), 1u);
    game.Tap("ButtonAuto");
    // Sent waits 0.3 seconds, so shots fired before the switch have arrived and the figure can
    // serve as the final one.
    const size_t fired = Sent(CMD_BULLET);
    game.RunFor(1);
    EXPECT_EQ(Sent(CMD_BULLET), fired);
    EXPECT_TRUE(game.IsShown("ButtonAuto/OFF"));

    // Auto fire is switched here without the button, and the button must follow the seat's state
    // within two frames.
    Seats().SetAutoShot(true);
    game.RunFrames(2);
    EXPECT_FALSE(game.IsShown("ButtonAuto/OFF"));
    Seats().SetAutoShot(false);
    game.RunFrames(2);
    EXPECT_TRUE(game.IsShown("ButtonAuto/OFF"));
}

TEST_F(Bars, TheTorpedoTableCoolsBothButtonsAndPlaysEveryBanner) {
    Sit(6);
    // This table has a bar of its own, so the pointers of the ordinary bars stay null here.
    EXPECT_FALSE(SkillBar::Instance || KB_UI::Instance);
    Bank().Grant(game.Server().Player(), Skill(SKILL_GOLD_BULLET).ItemId, 1);
    game.RunFor(0.3f);
    // With skill answers muted the first request stays open, and the second click must not send
    // another.
    game.DoubleTap("Skill/GlodBullet");
    EXPECT_EQ(Sent(CMD_USE_SKILL), 1u) << "a double click fires one torpedo while the server has not answered";
    BulletFishUI::Instance->PlayCD();
    // A single call covers both torpedo buttons, not just the one that was fired.
    EXPECT_TRUE(game.IsShown("GlodBullet/cd") && game.IsShown("ButtonWhiteBullet/cd"));

    Me().SetVipLevel(3);
    // Played twice, as a banner that has ended must be able to start again: it shows at 1 second
    // and is gone at 3.2.
    for (int banner = 0; banner < 2; ++banner) {
        BulletFishUI::Instance->ShowGZEffect(SceneRuntime::MyClientSeat());
        game.RunFor(1);
        EXPECT_EQ(game.Text("gz/join/vip"), "3");
        game.RunFor(2.2f);
        EXPECT_FALSE(game.IsShown("gz"));
    }
}

TEST_F(Bars, TheTorpedoAndBigMatchBarsAskForTheirSkillsAndLeave) {
    const std::tuple<u8, std::string_view, std::vector<std::pair<std::string_view, SkillType>>> bars[]{
        {6, "back", {{"Skill/GlodBullet", SKILL_GOLD_BULLET}, {"Skill/ButtonWhiteBullet", SKILL_WHITE_BULLET}}},
        {22, "break", {{"Public/Button/ButtonLock", SKILL_LOCK}, {"Public/Button/ButtonAccelerate", SKILL_ACCELERATE}}},
    };
    for (const auto& [room, leave, buttons] : bars) {
        Sit(room);
        bag_test::SetVip(game, 9);
        for (const auto& [button, type] : buttons) {
            Bank().Grant(game.Server().Player(), Skill(type).ItemId, 5);
            // Lets the granted items arrive and the once-a-second limit pass before the next
            // press.
            game.RunFor(1.1f);
            const size_t before = Sent(CMD_USE_SKILL);
            game.Tap(button);
            ASSERT_EQ(Sent(CMD_USE_SKILL), before + 1) << button;
            EXPECT_EQ(game.Server().Tap().received.Last<NetCmdUseSkill>().SkillID, static_cast<u8>(type)) << button;
        }
        game.Tap(leave);
        // The table must be gone and the hall reached before the next room can be entered.
        game.RunUntil([] { return !SceneRuntime::SceneLogic(); }, leave);
        RunUntilLoggedOn(game);
    }
}

// The last minute of the VIP table's daily allowance is counted down in seconds, and what is used is kept.
TEST_F(Bars, TheVipTableCountsTheDaysTimeDownInMinutesThenSeconds) {
    LogOnAsGuest(game);
    game.Server().Player().role.VipLevel = 1;
    Me().SetVipLevel(1);
    FishConfig::Instance().m_VipConfig.VipMap.at(1).GoldTableDayMin = 10;
    // The allowance is 10 minutes, 600 seconds, of which 539 are used. The 61 that are left still
    // read as 1 min half a second later.
    Me().SetGoldFishTime(10 * 60 - 61);
    SitAtTable(game, {.Room = 48});
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("GoldWait/Label"), "VIP time left today: 1 min");
    const auto shows = [&](std::string_view left) {
        // The returned check runs after shows has ended, so it holds its own copy of left; game is
        // a member and needs a capture by name.
        return [&game = game, left] { return game.Text("GoldWait/Label") == Format("VIP time left today: {0}", left); };
    };
    game.RunUntil(shows("1 s"), "the last second", 61);
    // With 1 second left, 599 of the 600 must be written back to the player.
    EXPECT_EQ(Me().GetGoldFishTime(), 10 * 60 - 1);
    game.RunUntil(shows("0 s"), "the end", 1.1f);
}

TEST_F(Bars, TheBigMatchBarBuysAMissingSkillAndUsesItAtTheNextPress) {
    SitAtTable(game, {.Room = 22});
    sandbox::Account& player = game.Server().Player();
    const u32 lock = Skill(SKILL_LOCK).ItemId;
    // Takes the whole stock, so the first press has nothing to use and has to buy.
    ASSERT_TRUE(Bank().Take(player, lock, static_cast<u32>(Bank().Count(player, lock))));
    Bank().Add(player, sandbox::Money::Diamonds, 1000);
    game.RunFor(0.5f);
    game.Tap("Public/Button/ButtonLock");
    game.RunFor(1);
    EXPECT_EQ(Sent(CL_Cmd_ShopItem().GetCmdType()), 1u);
    EXPECT_EQ(Bank().Count(player, lock), 1);
    EXPECT_EQ(Sent(CMD_USE_SKILL), 0u) << "this bar leaves the use to the player";

    // The bought item is still in the bag, so this press sends the use and starts the cool-down.
    game.Tap("Public/Button/ButtonLock");
    EXPECT_EQ(Sent(CMD_USE_SKILL), 1u);
    EXPECT_TRUE(game.IsShown("Public/Button/ButtonLock/cd"));
}

TEST_F(Bars, TheBigMatchBarCountsBulletsDown) {
    Sit(22);
    const i32 bullets = FishConfig::Instance().m_BigMonthConfig.BulletCount;
    // The event carries the bullets already fired and the bar shows the rest: all minus (all - 7)
    // leaves 7.
    EventsManager::UINotificationEvents(UIEvent::UpdateBigMatchSelfBulletCount, bullets - 7);
    EXPECT_EQ(game.Text("bullet/bg/value"), "7");
    game.Tap("break");
    game.RunUntil([] { return !BigMatchBullet::Instance; });
}

TEST_F(Bars, TheAcceleratePanelAsksForASpeedAndPauses) {
    Sit();
    SkillBar::Instance->CloseSkillButton();
    KB_UI::Instance->ShowKB_UI();
    game.RunFor(1);
    EXPECT_EQ(game.Text("point/4"), "X4") << "Times are written as the amounts are.";
    game.Tap("point/4");
    // While the skill is not running a speed cannot be chosen, and the tap just brings up a
    // message.
    EXPECT_TRUE(Tells("ohtertext226"));

    ::SKILL_ACCELERATE::IsToUseAccelerateSkill = true;
    for (const u8 speed : {4, 2}) {
        game.Tap(Format("point/{0}", speed));
        // Speed 4 comes first and makes one request in all, speed 2 then makes two; the last one
        // must carry the speed tapped.
        EXPECT_EQ(Sent(CMD_CL_SKILL_SWITCHSTATE_REQUEST), speed == 4 ? 1u : 2u);
        EXPECT_EQ(game.Server().Tap().received.Last<NetCmdCLSkillSwitchAccelerate>().State, speed);
    }
    // Switched on first, so that the pause has something to stop.
    Seats().SetAutoShot(true);
    game.Tap("point/0");
    // The leading :: picks the type of that name; without it the fixture's using enum would give
    // the skill's enumerator.
    EXPECT_TRUE(::SKILL_ACCELERATE::IsPauseState);
    EXPECT_FALSE(Seats().AutoShot() || game.IsShown("point/ef"));
}

TEST_F(Bars, TheMarkerFollowsABulletsLockUntilTheFishLeaves) {
    Sit();
    const u16 id = PlaceFish(game, Turtle);
    SceneLockedUI& marker = SceneLogicUI::Instance->LockedFishUI();
    // Sets the marker directly, without the player's own lock on a fish.
    marker.SetUIFishLockID(id);
    game.RunFrames(2);
    ASSERT_TRUE(marker.IsShown());
    EXPECT_NEAR(marker.m_BaseWndObject->WorldPosition().x * 360 + 640, Sea().GetFishScreenPos(id).value().x, 2);
    Sea().DestroyFish(*Sea().FindFishByID(id));
    game.RunFrames(2);
    EXPECT_FALSE(marker.IsShown());
}

TEST_F(Bars, TheMarkerLeavesAFishThatACatchHasTaken) {
    Sit();
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::AlwaysCatch;
    const Ref<Fish> fish = Place();
    SceneLockedUI& marker = SceneLogicUI::Instance->LockedFishUI();
    marker.SetUIFishLockID(fish->FishID());
    game.RunFrames(2);
    ASSERT_TRUE(marker.IsShown());

    game.PointerDown(fish->ScreenPos());
    // The Ref is tested first, as it may empty and Catched needs a living fish.
    game.RunUntil([&] { return fish && fish->Catched(); }, "the catch");
    game.PointerUp();
    game.RunFrames(2);
    // The fish must still exist, or the marker would have gone because its fish had left and not
    // because of the catch.
    ASSERT_TRUE(fish) << "the fish is still dying on screen";
    EXPECT_FALSE(marker.IsShown());
}

TEST_F(Bars, OnlyThePlayersOwnSkillsAndLargeLaserCatchesAreBigWins) {
    Sit();
    const ClientSeatId me = SceneRuntime::MyClientSeat();
    // Widened to 64 bits before the multiplication, so the product cannot overflow 32 bits. A base
    // of 100 at rate 50 would give 5000, and a laser catch has to bring at least 5001.
    const i64 limit = i64{ExtraSetting::WonderFulBase} * BulletSetting::BulletRate.at(Seats().MySelf()->RateIndex);
    const auto wins = [](ClientSeatId seat, CatchKind kind, i64 gold) {
        return SceneLogicUI::IsBigWin({.ClientSeat = seat, .CatchType = kind, .GoldNum = gold});
    };
    EXPECT_FALSE(wins(me, CatchKind::Laser, limit));
    EXPECT_TRUE(wins(me, CatchKind::Laser, limit + 1));
    EXPECT_FALSE(wins(me, CatchKind::Bullet, limit + 1));
    // The player's own skill counts even for a single gold, while the same from another seat does
    // not.
    EXPECT_TRUE(wins(me, CatchKind::Skill, 1));
    EXPECT_FALSE(wins(ClientSeatId{2}, CatchKind::Skill, 1));
}

TEST_F(Bars, ThePingIndicatorGradesTheRoundTrip) {
    Sit();
    game.RunFor(3.5f);
    EXPECT_EQ(game.Text("Ping/Time"), "30ms");
    // On carrier data the bars are counted under the 3G4G node, so that is the connection set
    // here.
    game.Net().Reach = Reachability::CarrierData;
    // Pairs on either side of a limit: 120 still gets four bars and 121 three, 2000 gets two and
    // 2001 one.
    for (const auto& [ms, bars] : {std::pair{120u, 4}, {121u, 3}, {2000u, 2}, {2001u, 1}}) {
        // Fed straight to the indicator, so the grades do not depend on a measured round trip.
        game.Find("Ping")->Get<PingUI>()->UpdateLogicUI(ms);
        EXPECT_EQ(std::ranges::count_if(game.Find("Ping/3G4G")->Children(), &Node::IsActive), bars) << ms;
    }
}

TEST_F(Bars, ATableThatClosesSaysSoAndSendsThePlayerToTheHall) {
    Sit(6);
    // The closing hour is set to the current hour, which counts as over as soon as it begins.
    const i32 hour = SystemTime::Instance().GetSystemDateTime().Hour();
    FishConfig::Instance().m_TableInfo.m_TableConfig.at(6).DateOpen = {
        {0, 1, static_cast<u8>(hour)}};  // Its hours are over.
    EXPECT_TRUE(Tells("kzv_Wait03"));
    game.Tap("CenterBtn");
    game.RunUntil([] { return !SceneRuntime::SceneLogic(); }, "the hall");
}

// An entry holds the day, the opening and the closing hour. Closing is exclusive: with 10 to 22
// the table is open at 21:59 and closed at 22:00, and at 09:00 it has not closed, as the day's
// hours are still to come.
TEST(ClosingHours, OnlyTheEndOfTodaysHoursCounts) {
    const auto closed = [](std::vector<tagDateOpenInfo> hours, const char* time) {
        return ClosingWatch::HasClosed(hours, *DateTime::Parse(std::string("2024-3-10 ") + time));  // A Sunday.
    };
    EXPECT_FALSE(closed({{0, 10, 22}}, "09:00"));
    EXPECT_FALSE(closed({{0, 10, 22}}, "21:59"));
    EXPECT_TRUE(closed({{0, 10, 22}}, "22:00"));
    // Sunday may be written as 0 or as 7, and both match; an entry for day 6 says nothing about
    // this day.
    EXPECT_TRUE(closed({{7, 10, 22}}, "22:00"));
    EXPECT_FALSE(closed({{6, 10, 22}}, "22:00"));
    // Two entries for the same day: the one from 10 to 22 is over at 23:00, but the one from 0 to
    // 0 keeps the table from counting as closed.
    EXPECT_FALSE(closed({{7, 0, 0}, {0, 10, 22}}, "23:00"));
}

}  // namespace
