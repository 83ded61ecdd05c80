// The promotion window: its card with the QR code, the earnings and the feedback, and the rules that make the agent
// service's replies safe to show.
#include <gtest/gtest.h>

#include "core/windows/windows_manager.h"
#include "logon/account/name_windows.h"
#include "net/protocol/commands/chat.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "rewards/promotion/extension_wnd.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "ui/widgets/sprite.h"

namespace {

void OpenPromotion(Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<ExtensionWnd>();
    game.RunUntilOpen(ExtensionWnd::WindowPath);
    game.RunFor(0.5f);
}

MoneylistInfo Earning(const char* level, const char* time) {
    return {"sailor", time, level, 100};
}

}  // namespace

TEST(Promotion, WhatTheAgentSaysIsEncodedForALink) {
    for (const auto& [text, value] : {std::pair<const char*, const char*>{"agent-17", "agent-17"},
                                      {"a b#c&d", "a%20b%23c%26d"},
                                      {"50%25 off", "50%25%20off"},
                                      {"100%", "100%25"},
                                      {"\n", "%0A"},
                                      {"é", "%C3%A9"}})
        EXPECT_EQ(ExtensionWnd::QueryValue(text), value) << text;
    EXPECT_FALSE(ExtensionWnd::QueryValue(std::string(ExtensionWnd::LongestLinkData + 1, 'a')));
    EXPECT_TRUE(ExtensionWnd::IsWebLink("https://a.example/i/1"));
    EXPECT_FALSE(ExtensionWnd::IsWebLink("javascript:alert(1)"));
}

TEST(Promotion, RowsShowAMaskedAccountAndAShortTime) {
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("captain"), "ca*****in");
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("水手船长你好"), "水手*****你好");
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("a"), "a*****");
    EXPECT_EQ(ExtensionIteminfo::ShortTime("2019-05-12 10:20:30"), "19-05-12 10:20");
    EXPECT_EQ(ExtensionIteminfo::ShortTime("2019"), "2019");
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths("1250"), 12.5f);
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths(""), 0);
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths("much"), 0);
}

TEST(Promotion, EarningsGoByLevelAndTheLaterFirst) {
    std::vector<MoneylistInfo> list{Earning("2", "2026-01-01 10:00:00"), Earning("1", "2026-01-01 09:00:00"),
                                    Earning("x", "2026-01-02 09:00:00"), Earning("1", "2026-01-03 09:00:00")};
    ExtensionWnd::SortEarnings(list);
    EXPECT_EQ(list[0].agent_level, "x") << "what is no number counts as 0";
    EXPECT_EQ(list[1].create_time, "2026-01-03 09:00:00");
    EXPECT_EQ(list[2].create_time, "2026-01-01 09:00:00");
    EXPECT_EQ(list[3].agent_level, "2");
    EXPECT_TRUE(ExtensionWnd::ReadEarnings(*Json::Parse(R"({"accountname":"a"})")).empty());
    const auto partial = ExtensionWnd::ReadEarnings(*Json::Parse(R"([{"accountname":"ab"}, 7])"));
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0].return_charge, 0);
    EXPECT_EQ(ExtensionWnd::PageCount(7), 1u);
    EXPECT_EQ(ExtensionWnd::PageCount(8), 2u);
    EXPECT_EQ(ExtensionWnd::PageCount(14), 2u);
}

TEST(Promotion, TheCardShowsAQrCodeOfTheShortLink) {
    Game game;
    OpenPromotion(game);
    game.Tap("Wnd/bg0/Init/0");
    game.RunUntilOpen(Logic_UpPrompt::WindowPath);
    EXPECT_FALSE(game.IsShown("Wnd/bg0/Code")) << "an account without a phone is asked to keep itself safe first";
    WindowsManager::Instance().Close<Logic_UpPrompt>();
    PlayerRole::Instance().EntityManager().GetRoleEntityInfo()->Phone = 13800000000;
    game.RunFor(0.5f);
    game.Tap("Wnd/bg0/Init/0");
    game.RunUntil([&] { return game.IsShown("Wnd/bg0/Code"); }, "the card");
    game.RunFor(1);
    const Ref<Node> qr = game.Find("Wnd/bg0/Code/QR");
    EXPECT_FALSE(qr->Get<Sprite>()->SpriteName() == "kit_white") << "a code is drawn";
    EXPECT_FALSE(game.IsShown("Wnd/bg0/Code/QR/Empty"));
}

TEST(Promotion, TheEarningsPageThroughSevenAtATime) {
    Game game;
    OpenPromotion(game);
    game.Tap("Btns/wallet");
    game.RunUntil([&] { return game.IsShown("Wnd/bg1/Pager/Label"); }, "the pager");
    EXPECT_EQ(game.Text("Wnd/bg1/Pager/Label"), "1/2");
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/6"));
    game.RunUntil([&] { return game.Text("Wnd/bg1/1/Title/4") != ""; }, "the totals");
    EXPECT_EQ(game.Text("Wnd/bg1/1/Title/4"), "Friends invited: 9");
    EXPECT_EQ(game.Text("Wnd/bg1/1/Title/0"), "125");
    game.Tap("Wnd/bg1/Right");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Wnd/bg1/Pager/Label"), "2/2");
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/1"));
    EXPECT_FALSE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/2"));
    game.Tap("Wnd/bg1/Right");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Wnd/bg1/Pager/Label"), "2/2");
}

TEST(Promotion, FeedbackIsSentOnceWrittenAndEmptied) {
    Game game;
    OpenPromotion(game);
    game.Tap("Btns/service");
    game.RunFor(0.3f);
    game.Tap("Wnd/bg2/Subi");
    game.RunFor(0.3f);
    EXPECT_TRUE(game.ShowsText("Please write your message first."));
    game.Type("Wnd/bg2/Input", "More sharks, please");
    game.Tap("Wnd/bg2/Subi");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendFeedBack), 1u);
    EXPECT_TRUE(game.ShowsText("Thank you! Your message has been sent."));
}

TEST(Promotion, TheHallsFloatingButtonOpensIt) {
    Game game;
    ReachMainPage(game);
    game.Tap("WebView/SuspensionButton");
    game.RunUntilOpen(ExtensionWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown("Wnd/bg0/Init/0"));
    game.Tap("bg/Close");
    game.RunUntilClosed(ExtensionWnd::WindowPath);
}
