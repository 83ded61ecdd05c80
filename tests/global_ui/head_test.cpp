/*
 * Drives the head bar through GlobalHallUIMgr's static calls and reads the result back from named
 * nodes. Tests write their input straight into shared state, such as the web profile, the player's
 * role, the experience table and the system time, and replace hooks like CurrentTable and
 * ShowPayWnd. The input goes in before the bar is shown or the clock runs, and the labels and
 * sprites are read after that. Two tests call HeadWind's static calculations without showing the
 * bar.
 */
#include "config/settings/battle_settings.h"
#include "core/scene_main.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "logon/account/binding_reward.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "tests/global_ui/global_ui_test.h"
#include "ui/controls/slider.h"
#include "ui/widgets/sprite.h"

namespace {

class HeadBar : public GlobalUiTest {
protected:
    // Runs after the base has logged on, so a test starts with the bar closed whatever the logon
    // left on show.
    HeadBar() { GlobalHallUIMgr::CloseHead(); }

    std::string_view SpriteAt(std::string_view path) { return game.Find(path)->Get<Sprite>()->SpriteName(); }
    f32 Progress() { return game.Find("ProgressExp")->Get<Slider>()->Value(); }

    HeadWind& head = GlobalWindows::Instance().Head;
};

TEST_F(HeadBar, ShowsTheProfileAndBearsOddValues) {
    // The name has 20 letters, of which 16 stay before the dots. The progress is the part already
    // charged: (100 - 25) / 100 = 0.75.
    WebProfile() = {
        .needcharge = 25, .chargenum = 100, .nickname = "abcdefghijklmnopqrst", .id = 77, .viplevel = 3, .headid = 8};
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    EXPECT_EQ(game.Text("nickname"), "abcdefghijklmnop...");
    EXPECT_EQ(game.Text("UserInfo/Tween/ID"), "ID:77");
    EXPECT_EQ(game.Text("UserInfo/Tween/Label"), "VIP 3");
    EXPECT_EQ(SpriteAt("ButtonHead"), "vip_3");
    EXPECT_THAT(std::string(SpriteAt("TextureHead")), testing::EndsWith("_8"));
    EXPECT_EQ(Progress(), 0.75f);

    // Updating the buttons of a closed bar must do no harm.
    GlobalHallUIMgr::CloseHead();
    GlobalHallUIMgr::UpdateTopBtnsInfo();
    // A chargenum of zero must not be divided by and gives no progress, and a negative headid
    // falls back to picture 0.
    WebProfile() = {.needcharge = -5, .chargenum = 0, .nickname = "x", .viplevel = 99, .headid = -4};
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    EXPECT_THAT(std::string(SpriteAt("TextureHead")), testing::EndsWith("_0"));
    EXPECT_EQ(Progress(), 0);
}

TEST_F(HeadBar, GradesTheLatencyAtATable) {
    CurrentTable = [] { return RunningTable{}; };
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Contest);
    EXPECT_FALSE(game.IsShown("UserInfo"));
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    EXPECT_FALSE(game.IsShown("Head_MatchModel"));

    // The cases sit on both sides of each step: grade 1 starts at 70 and grade 2 at 130. The text
    // stops at 999ms, however long the delay.
    for (const auto& [ms, text, grade] :
         {std::tuple{69u, "69ms", 0}, {70, "70ms", 1}, {129, "129ms", 1}, {130, "130ms", 2}, {5000, "999ms", 2}}) {
        SceneMain::bulletTime.CurTime = ms;
        game.RunFor(0.1f);
        EXPECT_EQ(game.Text("UserInfo/Tween/Label"), text);
        EXPECT_EQ(SpriteAt("Head_Table/Signal"), Format("Game_Delayed{0}", grade));
    }
}

TEST_F(HeadBar, CurrenciesLeadToTheirPages) {
    std::vector<PayType> pages;
    GlobalHallUIMgr::ShowPayWnd = [&](PayType page) { pages.push_back(page); };
    GlobalHallUIMgr::ShowHeadTopBtns(true);
    game.RunFor(1);
    EXPECT_EQ(game.Text("PlayerInfo/Tween/ButtonGold"), "10000") << "the gold as it stands";
    // The back button comes last because it takes the bar away; it opens no page, hence three
    // pages for four taps.
    for (const std::string button : {"ButtonGold", "ButtonGems", "ButtonRedPacket", "BackButton"})
        game.Tap("PlayerInfo/Tween/" + button);
    EXPECT_THAT(pages, testing::ElementsAre(PayType::Gold, PayType::Diamond, PayType::Reward));
    EXPECT_FALSE(game.IsShown("PlayerInfo"));

    // Over the shop, the back button closes its records first and then the shop.
    WindowsManager::Instance().Open<PayLogicUI>();
    WindowsManager::Instance().Open<UIShopRecordWnd>();
    for (const std::string_view closes : {UIShopRecordWnd::WindowPath, PayLogicUI::WindowPath}) {
        game.RunFor(1);
        ASSERT_TRUE(game.IsOpen(closes));
        // The back button hides the bar, so each round shows it again.
        GlobalHallUIMgr::ShowHeadTopBtns(true);
        game.RunFor(0.5f);
        game.Tap("PlayerInfo/Tween/BackButton");
        game.RunFor(0.5f);
        EXPECT_FALSE(game.IsOpen(closes)) << closes;
    }
}

TEST_F(HeadBar, TheGuidesWayInOffersBindingToAPlayerWithoutAPhone) {
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    game.RunFor(1);
    head.OpenInfo();
    game.RunUntilOpen(Logic_QiHang::WindowPath);
}

// Exp counts from the start of the level, while the table holds running totals: at level 1, 50 of
// 300 - 100 gives 0.25. Without a next entry, or with two equal ones that would divide by zero,
// the progress is 1.
TEST_F(HeadBar, TheLevelsProgressIsFullWhereTheTableEnds) {
    const struct {
        std::vector<u32> Table;
        u16 Level;
        u32 Exp;
        f32 Progress;
    } cases[]{
        {{0, 100, 300}, 0, 50, 0.5f},
        {{0, 100, 300}, 1, 50, 0.25f},
        {{0, 100, 300}, 2, 50, 1},
        {{0, 100, 300}, 9, 50, 1},
        {{}, 0, 50, 1},
        {{40, 40}, 0, 50, 1},
    };
    for (const auto& [table, level, exp, progress] : cases) {
        Experience::Exp = table;
        Me().SetLevel(level);
        Me().SetExp(exp);
        EXPECT_EQ(HeadWind::GetCurExperience(), progress) << table.size() << " " << level;
    }
}

TEST_F(HeadBar, CountsDownToTheWholeMinute) {
    SystemTime::Instance().SetSystemTime(30, 5, 1, 10, 57, 57);
    // The seconds of the end time are dropped: 12:00:00 less 10:57:57 is 01:02:03, where 12:00:45
    // would give 01:02:48.
    EXPECT_EQ(HeadWind::GetEndTime(DateTime::Make(2030, 5, 1, 12, 0, 45).value()), "01:02:03");
    EXPECT_EQ(HeadWind::GetEndTime(DateTime()), "00:00:00");
}

}  // namespace
