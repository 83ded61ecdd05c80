// The VIP level-up effect, as the server's news of a new level shows it.
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "platform/host/desktop_host.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "sandbox/sandbox.h"
#include "shop/pay/pay_logic_ui.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/cover.h"
#include "ui/pointer/pointer.h"
#include "ui/widgets/sprite.h"

namespace {

void ReachLevel(Game& game, u8 level) {
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_ChangeRoleVipLevel>(level));
}

// The level's reward, which the pop-up in front of the celebration names, closed as a player closes it.
void CloseTheReward(Game& game) {
    game.Tap("OnOKBtn");
    game.RunUntil([&] { return !game.IsShown("Show_RewardWnd"); }, "the reward pop-up to go");
}

}  // namespace

TEST(VipLevelUp, ANewLevelShowsItsNumberAndGoesAfterFiveSeconds) {
    Game game;
    ReachMainPage(game);
    ReachLevel(game, 3);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Find("VIPUpgrate/VipLevel")->Get<Sprite>()->SpriteName(), "num_3");
    EXPECT_EQ(game.Text("VIPUpgrate/Caption"), "Welcome to VIP 3!");
    EXPECT_EQ(WindowsManager::Instance().GetWindowConponent<UIEffectPlayWnd>(UIEffectPlayWnd::WindowPath)->type,
              UIEffectPlayWnd::PlayEffectType::VIPUpgrate);
    game.RunFor(4);
    EXPECT_TRUE(game.IsOpen(UIEffectPlayWnd::WindowPath));
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(UIEffectPlayWnd::WindowPath));
}

TEST(VipLevelUp, ATapClosesItAndTheFirstTimerEndsASecondEffect) {
    Game game;
    ReachMainPage(game);
    ReachLevel(game, 1);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    CloseTheReward(game);
    game.RunFor(2);
    game.Tap("mask");
    game.RunUntilClosed(UIEffectPlayWnd::WindowPath);

    ReachLevel(game, 2);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(3.2f);
    EXPECT_FALSE(game.IsOpen(UIEffectPlayWnd::WindowPath)) << "the first level's timer ran out";
}

// The level comes with a purchase, often while the finger is still on the shop.
TEST(VipLevelUp, ItTakesWholeTheTapsThatMeetItOverTheShop) {
    Game game;
    ReachMainPage(game);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(0.5f);
    const Vec2 package = *Pointer::FindPressPoint(*PayLogicUI::Instance->Rows().at(1)->GetNode().Find("BuyBtn"));

    game.PointerDown(package);
    ReachLevel(game, 2);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.PointerUp();
    game.TapAt(package);
    game.RunUntilClosed(UIEffectPlayWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 0u);
}

// A package that passes VIP 1 and VIP 2 shows their rewards once, merged, under the name of the level reached, so that
// nobody takes them for what the package bought.
TEST(VipLevelUp, APurchaseThatPassesTwoLevelsShowsTheirRewardsOnceUnderTheHigher) {
    Game game;
    ReachMainPage(game);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(0.5f);
    const ItemAmounts before = Holdings(game);
    const Ref<Node> row = &PayLogicUI::Instance->Rows().at(1)->GetNode();
    const std::optional<i64> package = Parse<i64>(row->Find<Label>("Gold")->Text());
    ASSERT_TRUE(package);
    game.Tap(row->Find("BuyBtn"));  // Counted as 30, all that VIP 2 needs.
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(1);
    ASSERT_EQ(Me().GetVipLevel(), 2);
    EXPECT_EQ(game.Text("caidai/gettitle/TitleLabel"), "VIP 2 Rewards");
    ItemAmounts shown = ShownRewards(*game.Find("propetybg"));
    EXPECT_EQ(shown, (ItemAmounts{{GoldItem, 10000}, {DiamondsItem, 10}}));
    CloseTheReward(game);
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("Show_RewardWnd")) << "shown once";
    shown[GoldItem] += *package;
    ExpectPaidAsShown(game, before, shown);
}

// What is received while a level's rewards are up waits for them to go, and shows under its own heading.
TEST(VipLevelUp, OtherRewardsWaitForTheLevelsToGo) {
    Game game;
    ReachMainPage(game);
    ReachLevel(game, 1);
    game.RunUntil([&] { return game.IsShown("Show_RewardWnd"); }, "the level's rewards");
    GlobalHallUIMgr::ShowRewardWnd(std::vector<tagItemOnce>{{DiamondsItem, 3, 0}});
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("caidai/gettitle/TitleLabel"), "VIP 1 Rewards");
    EXPECT_EQ(ShownRewards(*game.Find("propetybg")), (ItemAmounts{{GoldItem, 5000}, {DiamondsItem, 5}}));
    game.Tap("OnOKBtn");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("caidai/gettitle/TitleLabel"), "You Received");
    EXPECT_EQ(ShownRewards(*game.Find("propetybg")), (ItemAmounts{{DiamondsItem, 3}}));
}

TEST(VipLevelUp, ALevelAboveTheHighestShowsNothing) {
    Game game;
    ReachMainPage(game);
    ReachLevel(game, static_cast<u8>(FishConfig::Instance().m_VipConfig.MaxVipLevel + 1));
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(UIEffectPlayWnd::WindowPath));
}

TEST(VipLevelUp, TheHeadBarsBadgeFollowsTheNewLevel) {
    Game game;
    ReachMainPage(game);
    EXPECT_EQ(game.Text("UserInfo/Tween/Label"), "VIP 0");
    game.Server().Player().role.VipLevel = 4;
    ReachLevel(game, 4);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    EXPECT_EQ(game.Text("UserInfo/Tween/Label"), "VIP 4");
    EXPECT_EQ(game.Find("UserInfo/Tween/ButtonHead")->Get<Sprite>()->SpriteName(), "vip_4");
    game.RunFor(1);
    EXPECT_EQ(game.Text("UserInfo/Tween/Label"), "VIP 4") << "the web's profile agrees";
}

TEST(VipLevelUp, TheHallBehindItsShadeCannotBeRead) {
    Game game;
    ReachMainPage(game);
    // The left edge of the hall, away from the rays and the number.
    const f32 before = ColumnContrast(game.Screenshot(), 1.0f / 16);
    ReachLevel(game, 2);
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    CloseTheReward(game);
    EXPECT_LT(ColumnContrast(game.Screenshot(), 1.0f / 16), before * 0.01f);
}
