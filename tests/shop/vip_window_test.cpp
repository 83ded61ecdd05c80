/*
 * Checks the VIP progress in two layers. The calculation is called directly on a small table of
 * three levels, of which each test takes its own copy and may damage it. The window tests play in
 * the sandbox instead: they page through the levels, buy something in the shop and see the
 * progress move. In the calculation, sums are ten times what is shown, so a need of 600 reads as
 * 60.
 */
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "tests/shop/bag_test.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"

namespace {

using namespace bag_test;

// An entry's sum is the total needed to reach that level, and UpperVipLevel names the level after
// it. The highest level has 0 there. Level 0 has no entry, and its way leads to level 1.
tagRoleVipConfig Levels() {
    tagRoleVipConfig config;
    config.MaxVipLevel = 3;
    config.VipMap[1] = {.VipLevel = 1, .UpperVipLevel = 2, .NeedRechatgeRMBSum = 600};
    config.VipMap[2] = {.VipLevel = 2, .UpperVipLevel = 3, .NeedRechatgeRMBSum = 3000};
    config.VipMap[3] = {.VipLevel = 3, .UpperVipLevel = 0, .NeedRechatgeRMBSum = 9000};
    return config;
}

TEST(VipProgress, ShowsTheWayToTheNextLevel) {
    struct Case {
        u8 level;
        u32 total;
        std::string text;
        f32 bar;
        bool top;
        u32 remaining;
        u8 next;
    };
    const tagRoleVipConfig config = Levels();
    // The first case is 250 of 600, shown as 25/60 with 35 to go. In the third the total is past
    // the need while the level still lags, so the bar stops at 1 and the remainder at 0 instead of
    // wrapping below zero. At the top the player's own level is the measure and there is no next
    // one.
    for (const Case& c :
         {Case{0, 250, "25/60", 250.0f / 600, false, 35, 1}, Case{1, 1200, "120/300", 0.4f, false, 180, 2},
          Case{1, 5000, "500/300", 1, false, 0, 2}, Case{3, 12000, "1200/900", 1, true, 0, 0}}) {
        const auto progress = ComputeVipProgress(config, c.level, c.total);
        // Asserted because the result is dereferenced below. The level is widened to int, as a u8
        // would be printed as a character.
        ASSERT_TRUE(progress) << int{c.level};
        EXPECT_EQ(progress->Text, c.text);
        EXPECT_FLOAT_EQ(progress->Bar, c.bar);
        EXPECT_EQ(progress->AtTop, c.top);
        EXPECT_EQ(progress->Remaining, c.remaining);
        EXPECT_EQ(progress->NextLevel, c.next);
    }
}

TEST(VipProgress, AConfigurationWithoutTheLevelsItNeedsChangesNothing) {
    tagRoleVipConfig config = Levels();
    EXPECT_FALSE(ComputeVipProgress(config, 7, 100));  // No entry of the player's level.
    // Level 2 keeps its entry, but that entry now leads to a level 5 that the table lacks.
    config.VipMap[2].UpperVipLevel = 5;
    EXPECT_FALSE(ComputeVipProgress(config, 2, 100));  // Nor of the next.
    // Level 0 goes straight to entry 1, so removing that entry leaves a new player without a goal.
    config.VipMap.erase(1);
    EXPECT_FALSE(ComputeVipProgress(config, 0, 100));
    tagRoleVipConfig free = Levels();
    free.VipMap[1].NeedRechatgeRMBSum = 0;
    EXPECT_FLOAT_EQ(ComputeVipProgress(free, 0, 0)->Bar, 1);  // Never a division by 0.
}

void OpenVip(Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<VIPLogicUI>();
    game.RunUntilOpen(VIPLogicUI::WindowPath);
    game.RunFor(0.5f);
}

TEST(VipWindow, PagesThroughTheLevelsReusingItsLinesAndCells) {
    Game game;
    OpenVip(game);
    const auto vip = VIPLogicUI::Instance;
    // The window opens on the level to be reached next: 1 for a new player, and 2 after the
    // purchase in the last test.
    EXPECT_EQ(vip->ShownLevel(), 1);
    EXPECT_FALSE(game.IsShown("Vip_Privilege_Wnd/LeftArrowBtn"));
    EXPECT_TRUE(game.ShowsText("Unlocks the Jade Dragon."));
    EXPECT_EQ(game.Text("progress/Label"), "0/6");
    std::size_t labels = 0, cells = 0;
    for (int turn = 0; turn < 8; ++turn) {
        game.Tap("Vip_Privilege_Wnd/RightArrowBtn");
        // The highest counts of the way up are kept. Paging back shows the same levels, so it must
        // manage with what was already made.
        labels = std::max(labels, vip->MadeLabels());
        cells = std::max(cells, vip->MadeCells());
    }
    EXPECT_EQ(vip->ShownLevel(), FishConfig::Instance().m_VipConfig.MaxVipLevel);
    EXPECT_FALSE(game.IsShown("Vip_Privilege_Wnd/RightArrowBtn"));
    for (int turn = 0; turn < 8; ++turn)
        game.Tap("Vip_Privilege_Wnd/LeftArrowBtn");
    EXPECT_EQ(vip->ShownLevel(), 1);
    EXPECT_EQ(vip->MadeLabels(), labels);
    EXPECT_EQ(vip->MadeCells(), cells);
}

TEST(VipWindow, ItsPayButtonLeadsToTheShopAndAPurchaseMovesTheProgress) {
    Game game;
    OpenVip(game);
    game.Tap("Vip_Privilege_Wnd/Vip_PayBtn");
    // The instance is null until the shop exists, and its rows come later still. Both are needed
    // before the first row is taken.
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the shop");
    EXPECT_FALSE(game.IsShown("Vip_Privilege_Wnd"));
    game.Tap(PayLogicUI::Instance->Rows().at(0)->GetNode().Find("BuyBtn"));  // Counted as 6 of the 6 that VIP 1 needs.
    game.RunUntil([] { return Me().GetVipLevel() == 1; }, "VIP 1");
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.Tap("mask");  // The new level's celebration takes the first tap.
    game.Tap("ShopSysWndUI0/CloseBtn");
    game.RunUntilClosed(PayLogicUI::WindowPath);
    WindowsManager::Instance().Open<VIPLogicUI>();
    game.RunUntilShown("Vip_Privilege_Wnd");
    game.RunFor(0.5f);
    EXPECT_EQ(VIPLogicUI::Instance->ShownLevel(), 2);
    // The 6 already paid count towards level 2 as well: 6 of 30 is 0.2 of the bar and leaves 24.
    EXPECT_EQ(game.Text("progress/Label"), "6/30");
    EXPECT_FLOAT_EQ(VIPLogicUI::Instance->GetNode().Find<Slider>("Vip_Privilege_Wnd/progress")->Value(), 0.2f);
    EXPECT_TRUE(game.ShowsText("Spend 24 more to reach VIP 2."));
}

}  // namespace
