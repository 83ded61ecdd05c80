/*
 * Checks the small reward windows one at a time: the gold pop-up, the recharge tip and the item
 * cell. The windows are mostly opened straight through WindowsManager, with a callback that fills
 * their fields, and then read and tapped through the fixture's game. One test starts a social
 * login instead and waits for the gold pop-up that follows it.
 */
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/resources/prefab.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/pop_ups/item_info.h"
#include "sandbox/features/social_accounts.h"
#include "tests/global_ui/global_ui_test.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

using PopUps = GlobalUiTest;

TEST(GetRewardWnd, CountsGoldInWholeThousands) {
    // A whole number from 1000 up is divided by 1000 and the rest dropped, so 1999 gives X1K;
    // smaller and negative ones stay as they are. Empty text counts as 0. Text that is no 32-bit
    // integer is shown unchanged, which is why 2147483647 is shortened and 2147483648 is not.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "X0"},
        {"0", "X0"},
        {"999", "X999"},
        {"1000", "X1K"},
        {"1999", "X1K"},
        {"25000", "X25K"},
        {"-2500", "X-2500"},
        {"2147483647", "X2147483K"},
        {"lots", "Xlots"},
        {"12.5", "X12.5"},
        {"2147483648", "X2147483648"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(GetRewardWnd::CountText(amount), text) << amount;
}

TEST_F(PopUps, TheGoldPopUpShowsItsAmountAndClosesWithItsButtonWhateverItWasGiven) {
    for (const auto& [gold, text] : {std::pair("", "X0"), {"1000", "X1K"}, {"a lot", "Xa lot"}}) {
        WindowsManager::Instance().Open<GetRewardWnd>(Forever(), [gold](GetRewardWnd& pop) { pop.gold = gold; });
        game.RunUntilOpen(GetRewardWnd::WindowPath);
        EXPECT_EQ(game.Text("RewardObj/NumLabel"), text);
        game.Tap("OkButton");
        EXPECT_FALSE(game.IsOpen(GetRewardWnd::WindowPath)) << gold;
    }
}

TEST_F(PopUps, BindingASocialAccountPaysWithTheGoldPopUp) {
    // With this flag up, the login counts as a binding; a tap on one of the profile's link buttons
    // raises it in play.
    ApplictionCallback::GetInstance().isInBindThirdPartyWnd = true;
    GameAppliction::GetInstance().googleLogin();
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    EXPECT_EQ(game.Text("RewardObj/NumLabel"), Format("X{0}K", sandbox::SocialAccounts::FirstBindingGold / 1000));
}

TEST_F(PopUps, TheRechargeTipSaysWhyAndOpensTheGoldPage) {
    std::vector<PayType> pages;
    // A recorder takes the place of the hall's pay page, so the test sees which page is asked for.
    GlobalHallUIMgr::ShowPayWnd = [&](PayType page) { pages.push_back(page); };
    WindowsManager::Instance().Open<ChargeTipsWnd>(Forever(), [](ChargeTipsWnd& tip) { tip.tips = "Top up first."; });
    game.RunUntilOpen(ChargeTipsWnd::WindowPath);
    EXPECT_EQ(game.Text("Tips"), "Top up first.");
    game.Tap("recharge");
    EXPECT_FALSE(game.IsOpen(ChargeTipsWnd::WindowPath));
    EXPECT_THAT(pages, testing::ElementsAre(PayType::Gold));

    // Opened without a callback, the tip has no text, so the earlier one does not linger. Close
    // asks for no page, and the count stays at 1.
    WindowsManager::Instance().Open<ChargeTipsWnd>();
    game.RunUntilOpen(ChargeTipsWnd::WindowPath);
    EXPECT_EQ(game.Text("Tips"), "");
    game.Tap("Close");
    EXPECT_FALSE(game.IsOpen(ChargeTipsWnd::WindowPath));
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(PopUps, TheSmallCellShowsTheIconAndTheCount) {
    const Ref<Node> cell = Prefab::Parse(R"(<ItemCell script="ItemInfo">
        <Set path="Icon" bind="mIcon"/><Set path="Count" bind="mLabel"/></ItemCell>)")
                               ->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    cell->Get<ItemInfo>()->Init("900", "3");
    EXPECT_EQ(cell->Find<Sprite>("Icon")->SpriteName(), "900");
    EXPECT_EQ(cell->Find<Label>("Count")->Text(), "X3");
}

}  // namespace
