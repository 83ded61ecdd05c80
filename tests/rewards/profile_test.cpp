/*
 * Drives the profile window in a running game: renaming, choosing a head, linking accounts, the
 * location switch and the ways out to other windows. The tests that play reach the main page, open
 * the profile and tap, then compare places that must agree: the labels on the screen, the client's
 * state in Me() and ApplictionCallback, and the role kept by the sandbox server. Web replies are
 * replaced and socket answers muted through the server's Tap(), which also records what was asked.
 * One test plays first in a child process and then restarts on the same folder; the parsing of a
 * web profile is checked without a game.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "core/logic/logic_manager.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/os/input.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "logon/account/name_windows.h"
#include "net/protocol/commands/role.h"
#include "platform/appliction_callback.h"
#include "platform/host/desktop_host.h"
#include "player/avatars/header_manager.h"
#include "player/roles/role_me.h"
#include "rewards/profile/change_head.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/social_accounts.h"
#include "sandbox/sandbox.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/vip/month_card_logic_ui.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/rig/start_up.h"
#include "tests/support/temp_dir.h"
#include "ui/controls/slider.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using sandbox::HttpReply;

namespace {

// Expects the hall's main page to be in front, since the head button is there. The half second
// after the opening lets the window settle before a test reads or taps it.
void OpenProfile(Game& game) {
    game.Tap("ButtonHead");
    game.RunUntilOpen(HallLoginUI_UserInfo::WindowPath);
    game.RunFor(0.5f);
}

}  // namespace

// A rename that the server confirms shows at once wherever the name is, the head bar too.
TEST(Profile, ARenameShowsAtOnceOnTheHeadBar) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    game.Tap("Information/PlayerInfo/NickName/modify");
    game.RunUntilOpen(Logic_Name::WindowPath);
    game.Type("NameInput", "Nemo");
    game.Tap("CommBtn");
    RunUntilKeyShown(game, "UOM_Role_NickName_Sucess");
    // The server's role is checked before the labels, so that a name which was merely drawn on the
    // client does not pass for a rename.
    EXPECT_EQ(std::string(game.Server().Player().role.NickName), "Nemo");
    game.Tap("CloseBtn");
    game.RunUntilClosed(Logic_Name::WindowPath);
    EXPECT_EQ(game.Text("Information/PlayerInfo/NickName/value"), "Nemo");
    EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), "Nemo");
}

TEST(Profile, ABrokenProfileChangesNothingAndTheBarNeverLeavesZeroToOne) {
    // From starts with a copy of this base and lays the reply's fields over it. A reply that names
    // only the nickname therefore keeps headid 4.
    const PersonInfo base{.needcharge = 250, .chargenum = 1000, .nickname = "Ann", .headid = 4};
    const auto parse = [](const char* text) { return Json::Parse(text).value(); };
    EXPECT_EQ(PersonInfo::From(parse(R"({"nickname":"Bo","xb":"2"})"), base)->xb, 2);
    EXPECT_EQ(PersonInfo::From(parse(R"({"nickname":"Bo"})"), base)->headid, 4);
    // One bad field refuses the whole reply instead of giving a half-filled profile: a word for a
    // number, an object for a name, a negative count for an unsigned field, or a root that is no
    // object.
    for (const char* broken : {R"({"headid":"nine"})", R"({"nickname":{"a":1}})", R"({"chargenum":-5})", "[1]", "7"})
        EXPECT_FALSE(PersonInfo::From(parse(broken), base)) << broken;

    const struct {
        u32 Need, Whole, Recharged;
        f32 Progress;
    } bars[] = {{250, 1000, 750, 0.75f}, {0, 0, 0, 0}, {1200, 1000, 0, 0}, {0, 500, 500, 1}};
    // Recharged is the whole less what is still needed: 1000 - 250 = 750, and 750 / 1000 = 0.75. A
    // need above the whole, 1200 of 1000, must give 0, as a plain unsigned subtraction would wrap
    // to a huge number. A whole of 0 must give 0 rather than a division by zero.
    for (const auto& [need, whole, recharged, progress] : bars) {
        const PersonInfo info{.needcharge = need, .chargenum = whole};
        EXPECT_EQ(info.Recharged(), recharged) << need << "/" << whole;
        EXPECT_FLOAT_EQ(info.Progress(), progress) << need << "/" << whole;
    }
    // The built-in heads end at 8. A headid of 9, 12 or -1 is legal in a profile but has no
    // built-in picture, so callers get nullopt and not an index out of range.
    for (const auto& [head, builtIn] : std::vector<std::pair<i32, std::optional<u32>>>{
             {0, 0u}, {8, 8u}, {9, std::nullopt}, {-1, std::nullopt}, {12, std::nullopt}})
        EXPECT_EQ(PersonInfo{.headid = head}.BuiltInHead(), builtIn) << head;
}

TEST(Profile, ShowsTheWebProfileAndTheBoundAccount) {
    Game game;
    ReachMainPage(game);
    // Both replies are in place before the profile opens, so it shows these fixed values. Their
    // numbers come as text and must still be read as numbers: the xb of "2" lights the woman sign,
    // and 1000 with 250 still needed puts the slider at 0.75.
    game.Server().Tap().httpOverrides["V1_E_007A"] = HttpReply::Text(
        R"({"code":"0000","data":{"main":{"nickname":"Coral","id":"4242","viplevel":"3","xb":"2","headid":"12",)"
        R"("chargenum":"1000","needcharge":"250","signtext":"Hello"}}})");
    game.Server().Tap().httpOverrides["V1_B_001A"] =
        HttpReply::Text(R"({"code":"0000","data":{"main":{"facebook":"fb-token"},"bandaward":{"firstband":"500"}}})");
    OpenProfile(game);
    EXPECT_EQ(game.Text("PlayerInfo/NickName/value"), "Coral");
    EXPECT_EQ(game.Text("PlayerInfo/ID/value"), "4242");
    // The label may show the id otherwise, grouped or in other words: the id itself is copied.
    game.Find("PlayerInfo/ID/value")->Get<Label>()->SetText("ID 4,242");
    game.Tap("PlayerInfo/ID/Paste");
    EXPECT_EQ(Input::Clipboard(), "4242");
    EXPECT_TRUE(game.IsShown("PlayerInfo/Sex/woman"));
    EXPECT_FALSE(game.IsShown("PlayerInfo/Sex/man"));
    EXPECT_EQ(game.Text("PlayerInfo/Level/value"), "750 / 1000 to the next level");
    EXPECT_FLOAT_EQ(HallLoginUI_UserInfo::Instance->GetNode().Find<Slider>("Information/PlayerInfo/Level")->Value(),
                    0.75f);
    // Once the reply names a bound account, the link button gives way to the line that shows that
    // account.
    EXPECT_FALSE(game.IsShown("BottomThirtPart/Facebook"));
    EXPECT_EQ(game.Text("ShowThirdPartyView/thirdPartyId"), "FaceBook:" + WebService::AccountId());
    // The binding reply also fills state outside the window, which other windows can read: the
    // bound flag, and the award, kept as the text it came in.
    EXPECT_TRUE(ApplictionCallback::GetInstance().isBindThirdPartyAccound);
    EXPECT_EQ(ApplictionCallback::GetInstance().BindAwardGold, "500");
    // The web reply carries no money. Gold and diamonds come from the client's role, grouped by
    // the N0 format.
    EXPECT_EQ(game.Text("PlayerInfo/Gold/value"), ToText(Me().GetGlobel(), "N0"));
    EXPECT_EQ(game.Text("PlayerInfo/Diamond/value"), ToText(Me().GetCurrency(), "N0"));
    EXPECT_NE(game.Text("PlayerInfo/Gold/value"), "0") << "a new player holds gold";

    game.Tap("BottomThirtPart/ShowThirdPartyView/LoginOutBtn");
    RunUntilStage(game, LogicType::LOGIC_LOGON);
}

// A double click on the location switch asks once, whether the answer comes between the two presses or later: over
// a fast line a second request would turn the setting straight back. The ID's copy may copy again, as it is.
TEST(Profile, ADoubleClickOnTheLocationSwitchAsksOnceAndTheCopyDoesNoHarm) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    // Counts the requests that the server has received since the game began, so the second pair of
    // presses must bring it to 2, not to 1.
    const auto asked = [&] { return game.Server().Tap().received.All<CL_Cmd_ChangeRoleIsShowIpAddress>().size(); };
    const bool shown = Me().IsShowIpAddress();
    game.DoubleTap("PlayerInfo/GPS/state");
    game.RunFor(1);
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(Me().IsShowIpAddress(), !shown);
    EXPECT_EQ(game.Server().Player().role.IsShowIPAddress, !shown);

    // Muting holds back the answer, not the request: the server's role still turns back to its
    // first value. The second press of this pair must thus be stopped while no answer has come at
    // all.
    game.Server().Tap().muted.insert(CMD_LC_ChangeRoleIsShowIpAddress);
    game.DoubleTap("PlayerInfo/GPS/state");
    game.RunFor(1);
    EXPECT_EQ(asked(), 2u);
    EXPECT_EQ(game.Server().Player().role.IsShowIPAddress, shown);

    game.DoubleTap("PlayerInfo/ID/Paste");
    EXPECT_EQ(Input::Clipboard(), game.Text("PlayerInfo/ID/value"));
}

TEST(Profile, TheMonthCardButtonOpensTheMonthCardInPlaceOfTheProfile) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    game.Tap("PlayerInfo/MonthCard/opencard");
    game.RunUntilOpen(MonthCardLogicUI::WindowPath);
    EXPECT_FALSE(game.IsOpen(HallLoginUI_UserInfo::WindowPath));
}

TEST(Profile, ABindingThatNoLoginAnsweredEndsWithTheLogOff) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    // The tap raises the flag and no login follows to lower it. Both ways out must do so, closing
    // the window here and logging off below; a flag left up would have a later social login taken
    // for a binding.
    game.Tap("BottomThirtPart/Apple");
    EXPECT_TRUE(ApplictionCallback::GetInstance().isInBindThirdPartyWnd);
    game.Tap("CloseWnd");
    EXPECT_FALSE(ApplictionCallback::GetInstance().isInBindThirdPartyWnd);
    OpenProfile(game);
    game.Tap("BottomThirtPart/Apple");
    LogicManager::Instance().LogOff();
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    EXPECT_FALSE(ApplictionCallback::GetInstance().isInBindThirdPartyWnd);
}

TEST(Profile, ANewHeadNameAndGenderStayAfterARestart) {
    // Declared outside the child process, so the folder outlives the first game and is still there
    // for the second.
    const TempDir folder;
    // The first game gets a process of its own, so its singletons end with it. What the second
    // game knows of the name, head and gender can then come only from what was kept in the folder,
    // not from memory.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        ReachMainPage(game);
        OpenProfile(game);
        game.Tap("Information/Head");
        game.RunUntilOpen(ChangeHead::WindowPath);
        game.RunFor(0.5f);
        game.Tap("Scroll View/Grid/5");
        // Choosing a head is local: nothing is sent until the OK button commits head, name and
        // gender together.
        EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_007B").size(), 0u);
        game.Type("ChangeHead/Name", "Nemo");
        game.Tap("Sex/woman");
        // Sent, and another head chosen before the answer: the answer keeps what was sent.
        const Ref<Node> window = WindowsManager::Instance().GetWindow(ChangeHead::WindowPath);
        game.DoubleTap("ChangeHead/OnOKBtn");  // One commit at a time.
        // Calls the cell's click handler directly instead of tapping through the game, so that the
        // choice moves to 2 while the commit is still on its way.
        window->Find("Scroll View/Grid/2")->Get<HitArea>()->Clicked(*window->Find("Scroll View/Grid/2"));
        EXPECT_EQ(window->Get<ChangeHead>()->Selected(), 2u);
        game.RunUntil([&] { return game.ShowsText("Personal info modified successfully"); }, "the commit");
        const auto commits = game.Server().Tap().WebRequests("V1_E_007B");
        ASSERT_EQ(commits.size(), 1u);
        // The whole body is compared. It carries head 5, chosen when OK was tapped, and not 2,
        // which was chosen afterwards; xb is 2 for the woman.
        EXPECT_EQ(commits[0].Dump(), Json(ChangeUserHttpParams{.xb = 2, .nickname = "Nemo", .headid = 5}).Dump());
        EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), "Nemo");
        EXPECT_EQ(ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.headid, 5);
        game.RunFor(1);
        EXPECT_EQ(game.Text("PlayerInfo/NickName/value"), "Nemo");
        game.RunFor(6);
    });
    Game game({.Folder = folder.Path()});
    // No logon step is taken in this second run: the hall is simply waited for.
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), "Nemo");
    EXPECT_EQ(Me().GetFaceID(), 5u);
    // True stands for the woman, as tapped in the first run.
    EXPECT_TRUE(Me().GetGender());
}

TEST(Profile, OnlyThePlayersOwnPictureLandsOnTheHeads) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    game.Tap("Information/Head");
    game.RunUntilOpen(ChangeHead::WindowPath);
    game.RunFor(0.5f);
    const Ref<Sprite> heads[]{
        HallLoginUI_UserInfo::Instance->GetNode().Find<Sprite>("Information/Head/Texture"),
        WindowsManager::Instance().GetWindow(ChangeHead::WindowPath)->Find<Sprite>("Head/Texture")};
    // Kept so that the first event can be shown to leave both pictures as they were.
    const Picture before[]{heads[0]->GetPicture(), heads[1]->GetPicture()};
    const TexturePtr picture = Texture::FromImage(Image(8, 8, Color::White));
    // A ranked player's picture, which the rank page asked for.
    EventsManager::UINotificationEvents(UIEvent::UpdateInformationHead, RankHeader{Me().GetUserID() + 1, picture});
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(heads[k]->GetPicture(), before[k]) << k;
    EventsManager::UINotificationEvents(UIEvent::UpdateInformationHead, RankHeader{Me().GetUserID(), picture});
    for (const Ref<Sprite>& head : heads)
        EXPECT_EQ(head->GetPicture().texture, picture);
}

TEST(Profile, AYesWithoutDataStillSavesTheNewName) {
    Game game;
    ReachMainPage(game);
    // The reply says yes but carries no data, so the new name can be taken only from what was
    // sent.
    game.Server().Tap().httpOverrides["V1_E_007B"] = HttpReply::Text(R"({"code":"0000","msg":"ok"})");
    OpenProfile(game);
    game.Tap("Information/Head");
    game.RunUntilOpen(ChangeHead::WindowPath);
    game.RunFor(0.5f);
    game.Type("ChangeHead/Name", "Nemo");
    game.Tap("OnOKBtn");
    game.RunUntil([&] { return game.ShowsText("Personal info modified successfully"); }, "the commit");
    EXPECT_EQ(Me().GetNickName(), "Nemo");
    EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), "Nemo");
}

TEST(Profile, ABindingFromTheProfileShowsTheLinkedAccount) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    EXPECT_EQ(game.Text("BottomThirtPart/Caption"), "Link an account");
    game.Tap("BottomThirtPart/Google");
    // The condition acts as well as asks: it taps the pop-up's button as soon as the text can be
    // tapped, and that ends the wait.
    game.RunUntil([&] { return game.TryTapText("Great"); }, "the binding's reward");
    game.RunUntil([&] { return game.IsShown("BottomThirtPart/ShowThirdPartyView"); }, "the bound account");
    EXPECT_EQ(game.Text("ShowThirdPartyView/thirdPartyId"), "Google:" + WebService::AccountId());
    EXPECT_FALSE(game.IsShown("BottomThirtPart/Google"));
    EXPECT_EQ(game.Text("BottomThirtPart/Caption"), "Linked to");
}

// The first link pays its gold while the profile stands open: the profile reads the new balance at once, as the head
// bar and the sandbox do, and so it does for diamonds that the server adds and for a VIP level reached.
TEST(Profile, ItsBalancesFollowTheLinkRewardWhileItIsOpen) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    // The server's balance is the base for the sums below. The ASSERT makes sure that the profile
    // starts from the same figure, or the later comparisons would prove nothing.
    const i64 before = game.Server().Player().role.dwGlobeNum;
    ASSERT_EQ(game.Text("PlayerInfo/Gold/value"), ToText(before, "N0"));
    game.Tap("BottomThirtPart/Google");
    game.RunUntil([&] { return game.TryTapText("Great"); }, "the binding's reward");
    const i64 paid = before + sandbox::SocialAccounts::FirstBindingGold;
    game.RunUntil([&] { return Me().GetGlobel() == paid; }, "the reward's gold");
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, paid);
    // The bar writes plain digits while the profile groups them, so the same amount is compared in
    // two formats.
    EXPECT_EQ(game.Text("ContainerTop/Tween/ButtonGold/Label"), ToText(paid));  // The hall's bar.
    EXPECT_TRUE(game.IsOpen(HallLoginUI_UserInfo::WindowPath));
    EXPECT_EQ(game.Text("PlayerInfo/Gold/value"), ToText(paid, "N0"));

    // Added at the server without a tap, so the open profile can show it only by following what
    // the server reports.
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Diamonds, 75);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("PlayerInfo/Diamond/value"), ToText(game.Server().Player().role.dwCurrencyNum, "N0"));

    // A recharge that reaches VIP 1, granted meanwhile: the level and its progress are the web profile's.
    ASSERT_EQ(game.Text("PlayerInfo/Level/LevelValue"), "0");
    game.Server().Get<sandbox::Payments>().Complete(game.Server().Player(), 11);
    // The level reaches Me() first. The second that follows leaves time for the window to show the
    // web profile's new figures, where 6 / 30 means that 24 of 30 are still needed.
    game.RunUntil([] { return Me().GetVipLevel() == 1; }, "the level");
    game.RunFor(1);
    EXPECT_EQ(game.Text("PlayerInfo/Level/LevelValue"), "1");
    EXPECT_EQ(game.Text("PlayerInfo/Level/value"), "6 / 30 to the next level");
}

// A double click on a link starts one social login while the first waits for the player: a second would link again.
TEST(Profile, ADoubleClickOnALinkStartsOneLogin) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    // With no answer the first login stays pending, so nothing can release the guard between the
    // two presses.
    DesktopHost::Instance().LoginOutcome = DesktopHost::Outcome::NoAnswer;
    game.DoubleTap("BottomThirtPart/Google");
    game.RunFor(1);
    EXPECT_EQ(DesktopHost::Instance().CountOf("googleLogin"), 1u);
}

TEST(Profile, AMottoWaitsForItsVipLevelAndTheGoldButtonLeadsToTheShop) {
    Game game;
    ReachMainPage(game);
    OpenProfile(game);
    // The refusal below depends on a new player standing at level 0, one short of what a motto
    // needs.
    ASSERT_EQ(Me().GetVipLevel(), 0u);
    game.Type("PlayerInfo/Sing/input", "Ahoy");
    game.Tap("Information/PlayerInfo/Sing/XGSing");
    RunUntilTextShown(game, "A motto needs VIP 1.");
    EXPECT_FALSE(game.IsOpen(Logic_XGSing::WindowPath));
    // A refused motto is cleared from its field as well, and the window that would change it stays
    // shut.
    EXPECT_EQ(game.Text("PlayerInfo/Sing/input"), "");

    game.Tap("Information/PlayerInfo/Gold/btn");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    EXPECT_FALSE(game.IsOpen(HallLoginUI_UserInfo::WindowPath));
}
