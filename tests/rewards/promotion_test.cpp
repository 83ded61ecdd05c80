// The promotion window: its card with the QR code, the earnings and the feedback, and the rules that make the agent
// service's replies safe to show.
#include "sandbox/features/promotion.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "logon/account/name_windows.h"
#include "net/protocol/commands/chat.h"
#include "platform/host/desktop_host.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "rewards/promotion/extension_wnd.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Opens the window through WindowsManager and not by the hall's floating button, which has a test
// of its own at the end.
void OpenPromotion(Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<ExtensionWnd>();
    game.RunUntilOpen(ExtensionWnd::WindowPath);
    game.RunFor(0.5f);
}

// Writes the phone into the client's role entity only; no request goes to the server. The card
// needs a phone there before it will show.
void BindAPhone() {
    PlayerRole::Instance().EntityManager().GetRoleEntityInfo()->Phone = 13800000000;
}

// The label between the pager's arrows, read as page/pages, such as 1/2.
constexpr std::string_view Pager = "Wnd/bg1/1/File/Countbg/Label";

// Only level and time matter to the sorting, so name and amount are fixed. The parameters run
// level, time, but the aggregate takes the time first.
MoneylistInfo Earning(const char* level, const char* time) {
    return {"sailor", time, level, 100};
}

}  // namespace

TEST(Promotion, WhatTheAgentSaysIsEncodedForALink) {
    // Bytes that a link cannot carry become %XX, and é, two bytes in UTF-8, becomes two of them.
    // An escape that is already there is kept, so "50%25 off" changes only at its space, while the
    // lone % of "100%" is encoded.
    for (const auto& [text, value] : {std::pair<const char*, const char*>{"agent-17", "agent-17"},
                                      {"a b#c&d", "a%20b%23c%26d"},
                                      {"50%25 off", "50%25%20off"},
                                      {"100%", "100%25"},
                                      {"\n", "%0A"},
                                      {"é", "%C3%A9"}})
        EXPECT_EQ(PromotionWeb::QueryValue(text), value) << text;
    // One character above the limit gives no value at all, rather than a shortened one that would
    // lead elsewhere.
    EXPECT_FALSE(PromotionWeb::QueryValue(std::string(PromotionWeb::LongestLinkData + 1, 'a')));
    EXPECT_TRUE(PromotionWeb::IsWebLink("https://a.example/i/1"));
    EXPECT_FALSE(PromotionWeb::IsWebLink("javascript:alert(1)"));
}

TEST(Promotion, RowsShowAMaskedAccountAndAShortTime) {
    // The first two and last two characters stay, with five stars between them whatever the
    // length, so the stars do not tell how long the name is. Characters are counted, not bytes:
    // the Chinese ones take three bytes each and must not be split. A single character is shown
    // once, not at both ends.
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("captain"), "ca*****in");
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("水手船长你好"), "水手*****你好");
    EXPECT_EQ(ExtensionIteminfo::MaskAccount("a"), "a*****");
    // Drops the century and the seconds. A text too short to be a full time is shown as it is.
    EXPECT_EQ(ExtensionIteminfo::ShortTime("2019-05-12 10:20:30"), "19-05-12 10:20");
    EXPECT_EQ(ExtensionIteminfo::ShortTime("2019"), "2019");
    // Amounts come as text in hundredths, so 1250 is 12.5; empty or unreadable text counts as 0.
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths("1250"), 12.5f);
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths(""), 0);
    EXPECT_FLOAT_EQ(ExtensionWnd::Hundredths("much"), 0);
}

TEST(Promotion, EarningsGoByLevelAndTheLaterFirst) {
    // Levels rise and, within a level, times fall. The "x" counts as 0 and leads, then come the
    // two rows of level 1 with 3 January before 1 January, then level 2.
    std::vector<MoneylistInfo> list{Earning("2", "2026-01-01 10:00:00"), Earning("1", "2026-01-01 09:00:00"),
                                    Earning("x", "2026-01-02 09:00:00"), Earning("1", "2026-01-03 09:00:00")};
    ExtensionWnd::SortEarnings(list);
    EXPECT_EQ(list[0].agent_level, "x") << "what is no number counts as 0";
    EXPECT_EQ(list[1].create_time, "2026-01-03 09:00:00");
    EXPECT_EQ(list[2].create_time, "2026-01-01 09:00:00");
    EXPECT_EQ(list[3].agent_level, "2");
    // An object where a list is expected gives no rows. Within a list, an element that is no
    // object is skipped, and a missing amount reads as 0.
    EXPECT_TRUE(PromotionWeb::ReadEarnings(*Json::Parse(R"({"accountname":"a"})")).empty());
    const auto partial = PromotionWeb::ReadEarnings(*Json::Parse(R"([{"accountname":"ab"}, 7])"));
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0].return_charge, 0);
    // Seven rows make a page and the division rounds up: 8 rows need a second page, and 14 fill
    // two exactly without opening a third.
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
    // The phone is bound while the window stays open, so the next tap must look at it afresh.
    BindAPhone();
    game.RunFor(0.5f);
    game.Tap("Wnd/bg0/Init/0");
    game.RunUntil([&] { return game.IsShown("Wnd/bg0/Code"); }, "the card");
    game.RunFor(1);
    const Ref<Sprite> qr = game.Find("Wnd/bg0/Code/QRcode")->Get<Sprite>();
    // Stops the test here when there is no texture, since the next line reads through it.
    ASSERT_TRUE(qr->GetPicture().texture) << "a code is drawn";
    EXPECT_EQ(qr->GetPicture().texture->Width(), QRcodeDraw::ShownSide);
    EXPECT_EQ(qr->Size(), Vec2(ExtensionWnd::QrSide));
    EXPECT_FALSE(game.IsShown("Wnd/bg0/Code/NoCode"));
    // The drawing object is a root node of its own, not a child of the window. Closing the window
    // would not take it along by itself, which the last check covers.
    EXPECT_TRUE(Node::TryFindRoot(QRcodeDraw::NodeName));
    game.Tap("bg/Close");
    game.RunUntilClosed(ExtensionWnd::WindowPath);
    EXPECT_FALSE(Node::TryFindRoot(QRcodeDraw::NodeName)) << "closing takes the drawing object";
}

TEST(Promotion, ALongCodeStaysInsideThePartThatIsShown) {
    // Longer data needs more modules, so the code's size in the picture changes with the length.
    // Only the square of ShownSide from ShownCorner is shown, and a dark pixel outside it would
    // mean a code that is cut and cannot be scanned.
    for (const std::size_t length : {20u, 300u, 600u, 900u}) {
        const Image picture = QRcodeDraw::Encode("https://a.example/register?data=" + std::string(length, 'x'),
                                                 QRcodeDraw::EncodedSide, QRcodeDraw::EncodedSide);
        ASSERT_FALSE(picture.IsEmpty()) << length;
        int darkInside = 0, darkOutside = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const bool inside = x >= QRcodeDraw::ShownCorner && y >= QRcodeDraw::ShownCorner &&
                                    x < QRcodeDraw::ShownCorner + QRcodeDraw::ShownSide &&
                                    y < QRcodeDraw::ShownCorner + QRcodeDraw::ShownSide;
                if (picture.Pixel(x, y).r < 0.5f)
                    ++(inside ? darkInside : darkOutside);
            }
        // Without this a blank picture would pass, as it has no dark pixel outside either.
        EXPECT_GT(darkInside, 0) << length;
        EXPECT_EQ(darkOutside, 0) << length;
    }
    // The largest QR code holds 2953 bytes, so 5000 must give an empty picture.
    EXPECT_TRUE(QRcodeDraw::Encode(std::string(5000, 'x'), 256, 256).IsEmpty()) << "too long for any code";
    // JSON without a url is still a reply, with an empty link; text that is no JSON is no reply at
    // all.
    EXPECT_TRUE(dwUrl::Read(R"({"err":"busy"})")->url.empty());
    EXPECT_FALSE(dwUrl::Read("<html>"));
}

TEST(Promotion, TheCardIsCutFromTheScreenWithTheNotchLeftOut) {
    const Vec2 point{-66, -253};
    // At a height of 1080, widths from 2160 to 2279 count as notched and lose 240 pixels. For 2160
    // that leaves 1920: the card is floor(1920 / 3.64) = 527 wide and starts at 1080 - 66 * 1920 /
    // 1280 = 981. The cases sit on both edges of the range.
    for (const auto& [width, notched] : {std::pair{2160, true}, {2279, true}, {2159, false}, {2280, false}}) {
        const Rect card = ExtensionWnd::CardPixels(width, 1080, point);
        const int used = notched ? width - 240 : width;
        EXPECT_NEAR(card.width, std::floor(used / 3.64f), 0.01f) << width;
        EXPECT_NEAR(card.x, width * 0.5f - std::abs(point.x * used / 1280.0f), 0.01f) << width;
    }
    // At 1280 by 720 the scale is 1, so the offsets apply unchanged: 640 - 66 = 574 and 360 - 253
    // = 107, with a width of floor(1280 / 3.64) = 351.
    const Rect at720 = ExtensionWnd::CardPixels(1280, 720, point);
    EXPECT_EQ(at720.Min(), Vec2(640 - 66, 360 - 253));
    EXPECT_EQ(at720.Size(), Vec2(351, 507));
    // These offsets would put the corner at 640 - 900 = -260 and 360 - 500 = -140, outside the
    // screen's pixels.
    const Rect offScreen = ExtensionWnd::CardPixels(1280, 720, {-900, -500});
    EXPECT_GE(offScreen.x, 0);
    EXPECT_GE(offScreen.y, 0) << "the rectangle is cut to the screen";
}

TEST(Promotion, AShareBeforeASaveTakesThePictureFirst) {
    Game game;
    OpenPromotion(game);
    BindAPhone();
    game.Tap("Wnd/bg0/Init/0");
    game.RunFor(1);
    auto& shared = DesktopHost::Instance().Sharing()->Shared;
    // The host is a singleton and its list may already hold shares, so the counts below are
    // relative to this one.
    const std::size_t before = shared.size();
    game.Tap("Wnd/bg0/Code/2");
    game.RunFor(0.5f);
    ASSERT_EQ(shared.size(), before + 1);
    const Node* window = game.Find("Point")->Parent();
    const std::string saved = window->Get<ExtensionWnd>()->SavedPicture();
    EXPECT_EQ(shared.back().ImagePath, saved);
    EXPECT_TRUE(saved.ends_with(Format("sdcard/Pictures/KPShare{0}.jpg", Me().GetGameID()))) << saved;
    // Decoding the file shows that a whole picture was written before the share was handed over,
    // not just a path.
    const std::optional<Image> card = Image::Decode(ReadFile(saved).value_or(Bytes()));
    ASSERT_TRUE(card);
    EXPECT_EQ(Vec2(card->Width(), card->Height()), window->Get<ExtensionWnd>()->CapturedSize());
    // With the file gone, a second capture would have to write it again. That it is still missing
    // after the next share proves that no new picture was taken.
    std::filesystem::remove(saved);
    game.Tap("Wnd/bg0/Code/2");
    game.RunFor(0.5f);
    ASSERT_EQ(shared.size(), before + 2);
    EXPECT_EQ(shared.back().ImagePath, saved) << "the saved picture is shared again, not taken anew";
    EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST(Promotion, TheEarningsPageThroughSevenAtATime) {
    Game game;
    OpenPromotion(game);
    game.Tap("Btns/wallet");
    game.RunUntil([&] { return game.IsShown(Pager); }, "the pager");
    // The sandbox starts with nine recruits: seven rows, 0 to 6, on the first page and two on the
    // second.
    EXPECT_EQ(game.Text(Pager), "1/2");
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/6"));
    game.RunUntil([&] { return game.Text("Wnd/bg1/1/Title/4") != ""; }, "the totals");
    EXPECT_EQ(game.Text("Wnd/bg1/1/Title/4"), "Friends invited: 9");
    EXPECT_EQ(game.Text("Wnd/bg1/1/Title/0"), "125");
    game.Tap("Wnd/bg1/1/File/Right");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text(Pager), "2/2");
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/1"));
    EXPECT_FALSE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/2"));
    // The right arrow on the last page must leave the page as it is.
    game.Tap("Wnd/bg1/1/File/Right");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text(Pager), "2/2");

    // Fetched again, a shorter list brings the page back within it, and an empty one hides every row.
    game.Server().Get<sandbox::Promotion>().Recruits = 3;
    // Leaving the earnings for another tab and coming back is what fetches the list again.
    game.Tap("Btns/service");
    game.RunFor(0.3f);
    game.Tap("Btns/wallet");
    game.RunFor(1);
    // The pager is hidden by now, so its label is read through the window's node.
    EXPECT_EQ(game.Find("Point")->Parent()->Find<Label>(Pager)->Text(), "1/1");
    EXPECT_FALSE(game.IsShown(Pager)) << "one page needs no pager";
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/2"));
    EXPECT_FALSE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/3"));
    game.Server().Get<sandbox::Promotion>().Recruits = 0;
    game.Tap("Btns/service");
    game.RunFor(0.3f);
    game.Tap("Btns/wallet");
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("Wnd/bg1/1/Null"));
    EXPECT_FALSE(game.IsShown("Wnd/bg1/1/Scroll View/Grid/0"));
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
    // The count covers both taps so far, so it also proves that the empty message was not sent.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendFeedBack), 1u);
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_SendFeedBack>().MessageInfo, "More sharks, please");
    EXPECT_TRUE(game.ShowsText("Thank you! Your message has been sent."));
    EXPECT_EQ(game.Text("Wnd/bg2/Input"), "");

    // Text that is too long is cut to 256 characters and sent, not refused.
    game.Type("Wnd/bg2/Input", std::string(300, 'w'));
    game.Tap("Wnd/bg2/Subi");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_SendFeedBack>().MessageInfo, std::string(256, 'w'))
        << "a long message fills its field and leaves room for the terminator";
}

// Nothing answers a chat app's opening, and a double click opens it once: the app stands in front of the game then.
TEST(Promotion, ADoubleClickOpensTheChatAppOnce) {
    Game game;
    OpenPromotion(game);
    game.Tap("Btns/service");
    game.RunFor(0.3f);
    game.DoubleTap("Wnd/bg2/KeFu");
    game.RunFor(1);
    EXPECT_EQ(DesktopHost::Instance().CountOf("OpenWXQQApp"), 1u);
    // After the second that has passed, a single tap must open the app again: the guard stops a
    // double click, not a later wish.
    game.Tap("Wnd/bg2/KeFu");
    EXPECT_EQ(DesktopHost::Instance().CountOf("OpenWXQQApp"), 2u) << "the guard lets go once the app has settled";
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
