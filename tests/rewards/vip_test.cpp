// The VIP club's window and its privileges, played as a player does, and the rules that read the web service's reply.
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "player/roles/role_me.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "sandbox/sandbox.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/cover.h"
#include "ui/controls/slider.h"

namespace {

constexpr std::string_view Daily = "VipAwardScroll/Grid/Daily/";
constexpr std::string_view Weekly = "VipAwardScroll/Grid/Weekly/";

std::string At(std::string_view row, std::string_view part) {
    return std::string(row) + std::string(part);
}

void OpenVipClub(Game& game, u8 level) {
    ReachMainPage(game);
    game.Server().Player().role.VipLevel = level;
    Me().SetVipLevel(level);
    game.Tap("ContainerLeft/VIP/vipBtn");
    game.RunUntilOpen(VipDetailWnd::WindowPath);
    game.RunUntil([&] { return game.Text(At(Daily, "rewardValue")) != ""; }, "the rewards");
}

// What the profile, the club, the shop's VIP page and the head bar say of the way to the next level, read from what
// they show.
struct ToldProgress {
    long long recharged = -1, needed = -1;  // The profile's "6 / 30 to the next level".
    long long missing = -1;                 // The club's "Top up 24 more to reach VIP 2".
    int next = -1;
    std::string vipPage, vipPageTip;  // "6/30", and "Spend 24 more to reach VIP 2." or nothing once shown no more.
    f32 vipPageBar = -1, headBar = -1;
};

ToldProgress ReadEveryWindow(Game& game) {
    ToldProgress told;
    game.Tap("ButtonHead");
    game.RunUntilOpen(HallLoginUI_UserInfo::WindowPath);
    game.RunFor(0.5f);  // Its web profile.
    const std::string profile = game.Text("PlayerInfo/Level/value");
    EXPECT_EQ(std::sscanf(profile.c_str(), "%lld / %lld to the next level", &told.recharged, &told.needed), 2)
        << profile;
    game.Tap("CloseWnd");
    game.RunUntilClosed(HallLoginUI_UserInfo::WindowPath);

    game.Tap("ContainerLeft/VIP/vipBtn");
    game.RunUntilOpen(VipDetailWnd::WindowPath);
    game.RunUntil([&] { return game.Text(At(Daily, "rewardValue")) != ""; }, "the rewards");
    const std::string club = game.Text("CurVipInfo/ProgressBg/Label");
    EXPECT_EQ(std::sscanf(club.c_str(), "Top up %lld more to reach VIP %d", &told.missing, &told.next), 2) << club;
    game.Tap("CloseWnd");
    game.RunUntilClosed(VipDetailWnd::WindowPath);

    // The menu's VIP button brings up the VIP page, with the club in front of it.
    game.Tap("ButtonAnchor");
    game.Tap("ButtonVipClub");
    game.RunUntilOpen(VIPLogicUI::WindowPath);
    game.RunUntilOpen(VipDetailWnd::WindowPath);
    game.RunUntil([&] { return game.Text(At(Daily, "rewardValue")) != ""; }, "the rewards");
    game.Tap("CloseWnd");
    game.RunUntilClosed(VipDetailWnd::WindowPath);
    told.vipPage = game.Text("Vip_Privilege_Wnd/progress/Label");
    told.vipPageTip = game.IsShown("Vip_Privilege_Wnd/VIPTips") ? game.Text("Vip_Privilege_Wnd/VIPTips") : "";
    told.vipPageBar = game.Find("Vip_Privilege_Wnd/progress")->Get<Slider>()->Value();
    game.Tap("Vip_Privilege_Wnd/CloseBtn");
    game.RunUntilClosed(VIPLogicUI::WindowPath);
    told.headBar = game.Find("UserInfo/Tween/ProgressExp")->Get<Slider>()->Value();
    return told;
}

// Buys one of the shop's gold packages as a player does, and closes what the purchase brings up, back to the hall.
void BuyPackage(Game& game, std::size_t row) {
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(0.5f);
    const u32 before = game.Server().Player().role.TotalRechargeSum;
    game.Tap(PayLogicUI::Instance->Rows().at(row)->GetNode().Find("BuyBtn"));
    game.RunUntil([&] { return game.Server().Player().role.TotalRechargeSum > before; }, "the purchase");
    game.RunFor(1);
    if (game.IsShown("Show_RewardWnd")) {
        game.Tap("OnOKBtn");
        game.RunUntil([&] { return !game.IsShown("Show_RewardWnd"); }, "the reward pop-up to go");
    }
    if (game.IsOpen(UIEffectPlayWnd::WindowPath)) {
        game.Tap("mask");
        game.RunUntilClosed(UIEffectPlayWnd::WindowPath);
    }
    game.Tap("ShopSysWndUI0/CloseBtn");
    game.RunUntilClosed(PayLogicUI::WindowPath);
}

}  // namespace

// The profile, the club, the shop's VIP page and the head bar count in the units of the recharge total, from what
// raises the level: they agree after a package that reaches a level, after one that reaches none, after one that
// passes two, and at the highest level.
TEST(VipClub, EveryWindowTellsTheWayToTheNextLevelAlike) {
    Game game;
    ReachMainPage(game);
    struct Expected {
        long long recharged, needed;
        int next;
    };
    const auto expect = [&](const Expected& expected) {
        const ToldProgress told = ReadEveryWindow(game);
        EXPECT_EQ(told.recharged, expected.recharged);
        EXPECT_EQ(told.needed, expected.needed);
        EXPECT_EQ(told.next, expected.next);
        EXPECT_EQ(told.missing, told.needed - told.recharged) << "the profile and the club disagree";
        EXPECT_EQ(told.vipPage, Format("{0}/{1}", told.recharged, told.needed)) << "the VIP page disagrees";
        EXPECT_EQ(told.vipPageTip, Format("Spend {0} more to reach VIP {1}.", told.missing, told.next));
        const f32 bar = static_cast<f32>(told.recharged) / static_cast<f32>(told.needed);
        EXPECT_FLOAT_EQ(told.vipPageBar, bar);
        EXPECT_FLOAT_EQ(told.headBar, bar) << "the head bar disagrees";
    };
    BuyPackage(game, 0);  // $6, all that VIP 1 needs.
    ASSERT_EQ(Me().GetVipLevel(), 1);
    expect({6, 30, 2});
    BuyPackage(game, 0);
    ASSERT_EQ(Me().GetVipLevel(), 1);
    expect({12, 30, 2});
    BuyPackage(game, 2);  // $98 more, past VIP 2 and VIP 3.
    ASSERT_EQ(Me().GetVipLevel(), 3);
    expect({110, 300, 4});

    // At the top, the profile and the club have nothing more to ask, and the page stands full; it tells the whole
    // total, against what the top level needed. The head bar, which the web profile refreshes after a purchase, has had
    // none.
    const u8 top = FishConfig::Instance().m_VipConfig.MaxVipLevel;
    game.Server().Player().role.TotalRechargeSum = 12345;
    game.Server().Player().role.VipLevel = top;
    Me().SetTotalRechargeSum(12345);
    Me().SetVipLevel(top);
    const ToldProgress told = ReadEveryWindow(game);
    EXPECT_EQ(told.recharged, 10000);
    EXPECT_EQ(told.needed, 10000);
    EXPECT_EQ(told.missing, 0);
    EXPECT_EQ(told.next, top);
    EXPECT_EQ(told.vipPage, "12345/10000");
    EXPECT_EQ(told.vipPageTip, "");
    EXPECT_FLOAT_EQ(told.vipPageBar, 1);
}

TEST(VipClub, TheBarFillsWithWhatIsRechargedAndNeverLeavesZeroToOne) {
    for (const auto& [need, all, filled] :
         {std::tuple<u32, u32, f32>{100, 100, 0}, {0, 100, 1}, {25, 100, 0.75f}, {200, 100, 0}, {0, 0, 1}, {5, 0, 1}})
        EXPECT_FLOAT_EQ(VipDetailWnd::Progress(need, all), filled) << need << " of " << all;
}

TEST(VipClub, ARewardTextHasExactlyThreeFields) {
    const auto tip = VipRewardTip::Parse("2000_11_01");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->amount, "2000");
    EXPECT_TRUE(tip->HasReward());
    EXPECT_TRUE(tip->CanClaim());
    EXPECT_FALSE(VipRewardTip::Parse("2000_0_02")->HasReward());
    EXPECT_FALSE(VipRewardTip::Parse("2000_12_02")->CanClaim());
    for (const char* bad : {"", "2000", "2000_11", "2000_11_01_7"})
        EXPECT_FALSE(VipRewardTip::Parse(bad)) << bad;
}

TEST(VipClub, AReplyIsTakenWholeOrNotAtAll) {
    const auto parse = [](const char* text) { return RewardObjDomain::Read(*Json::Parse(text)); };
    const auto good = parse(R"({"vipconfig":[{"level":0,"jjtip":"1_1_01","weektip":"2_2_01","monthtip":"3_3_01"}],
        "main":{"needcharge":40,"chargenum":"60","tqsmcontent":"More gold","viplevel":0,"nexlevel":1}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->vipconfig.size(), 1u);
    EXPECT_EQ(good->main.chargenum, 60u);
    EXPECT_EQ(good->main.tqsmcontent, "More gold");
    for (const char* bad :
         {R"({"vipconfig":{},"main":{"needcharge":1,"chargenum":2,"tqsmcontent":"","viplevel":0,"nexlevel":1}})",
          R"({"vipconfig":[{"level":0,"jjtip":"1_1_01","weektip":"2_2_01"}],
              "main":{"needcharge":1,"chargenum":2,"tqsmcontent":"","viplevel":0,"nexlevel":1}})",
          R"({"vipconfig":[],"main":{"needcharge":-1,"chargenum":2,"tqsmcontent":"","viplevel":0,"nexlevel":1}})",
          R"({"vipconfig":[],"main":{"needcharge":1,"chargenum":2,"tqsmcontent":"","viplevel":"top","nexlevel":1}})",
          R"({"vipconfig":[]})"})
        EXPECT_FALSE(parse(bad)) << bad;
}

TEST(VipClub, AVipClaimsTheDailyAndWeeklyGoldOnce) {
    Game game;
    OpenVipClub(game, 1);
    EXPECT_EQ(game.Text("TargetCaption"), "Rewards of VIP 1");
    EXPECT_EQ(game.Text(At(Daily, "rewardValue")), "2000");
    EXPECT_TRUE(game.IsShown(At(Daily, "HandleBtn/Dailingqu")));
    EXPECT_EQ(game.Text("CurVipInfo/ProgressBg/Label"), "Top up 30 more to reach VIP 2");

    const i64 gold = game.Server().Player().role.dwGlobeNum;
    game.Tap(At(Daily, "HandleBtn/Dailingqu"));
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    game.RunUntil([&] { return !game.IsShown(At(Daily, "HandleBtn/Dailingqu")); }, "the claimed day");
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, gold + 2000);
    EXPECT_FALSE(game.IsShown(At(Daily, "HandleBtn/Yilingqu"))) << "a claimed day shows no mark";
    game.Tap("OkButton");
    game.RunUntilClosed(GetRewardWnd::WindowPath);

    game.Tap(At(Weekly, "HandleBtn/Dailingqu"));
    game.RunUntil([&] { return game.IsShown(At(Weekly, "HandleBtn/Yilingqu")); }, "the claimed week");
    EXPECT_FALSE(game.IsShown(At(Weekly, "HandleBtn/Dailingqu")));
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, gold + 2000 + 10000);
}

TEST(VipClub, TheArrowsStopAtTheFirstAndLastLevels) {
    Game game;
    OpenVipClub(game, 0);
    game.Tap("LeftArrow");
    game.RunFor(0.3f);
    EXPECT_EQ(game.Text("TargetCaption"), "Rewards of VIP 0");
    for (int i = 0; i < 12; ++i) {
        game.Tap("RightArrow");
        game.RunFor(0.2f);
    }
    EXPECT_EQ(game.Text("TargetCaption"), "Rewards of VIP 9");
    EXPECT_FALSE(game.IsShown(At(Daily, "HandleBtn/Dailingqu"))) << "a level not reached";
    EXPECT_FALSE(game.IsShown(At(Weekly, "HandleBtn/Yilingqu")));

    game.Tap("DetailBtn");
    game.RunUntilOpen(VipDescriptWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_NE(game.Text("VipDescribeWnd/Detail"), "");
    EXPECT_FALSE(game.Find("VipDescribeWnd/Detail")->Get<Label>()->IsCut());
    EXPECT_THAT(WordsCutBy({game.Find("VipDescribeWnd/Frame")->Get<Widget>()->WorldRect(),
                            game.Find("VipDescribeWnd/Title")->Get<Widget>()->WorldRect()},
                           *WindowsManager::Instance().GetWindow(VipDetailWnd::WindowPath)),
                testing::IsEmpty())
        << "it lies over the VIP window's upper half";
    game.Tap("VipDescribeWnd/CloseWnd");
    game.RunUntilClosed(VipDescriptWnd::WindowPath);
}

TEST(VipClub, TopUpMakesWayForTheShop) {
    Game game;
    OpenVipClub(game, 0);
    game.Tap("CurVipInfo/BuyBtn");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.RunUntilClosed(VipDetailWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_TRUE(game.CanTap("Tabs/Gold")) << "nothing lies over the shop";
}
