// The rig itself: a test that passes in it must mean that a player could do the same.

#include "engine/net/http.h"
#include "engine/os/preferences.h"
#include "engine/resources/prefab.h"
#include "net/net_services.h"
#include "sandbox/testing/peer.h"
#include "tests/rig/game.h"
#include "tests/support/temp_dir.h"
#include "ui/controls/text_input.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// In front of whatever the client itself is showing.
Ref<Node> Show(const std::string& widgets) {
    return Prefab::Parse("<Panel depth='9000'>" + widgets + "</Panel>", "Trial")->Instantiate(UiRoot::Instance->GetNode());
}

}  // namespace

TEST(Rig, TapsOnlyWhatAFingerCouldReach) {
    Game game;
    const Ref<Node> trial = Show(R"(<Button name="Open" at="-400 0"/> <Button name="Away" at="2000 0"/>
                                    <Button name="Under"/> <Button name="Over" scale="2"/>
                                    <Button name="Hidden" at="400 0" active="false"/>)");
    int clicks = 0;
    for (const Ref<HitArea>& button : trial->GetAllInChildren<HitArea>())
        button->Clicked = {trial, [&](Node&) { ++clicks; }};

    game.Tap("Trial/Open");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.CanTap("Trial/Away") || game.CanTap("Trial/Hidden"));
    EXPECT_THAT([&] { game.Tap("Trial/Under"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    EXPECT_EQ(clicks, 1);
}

TEST(Rig, TypesReadsAndTakesPictures) {
    Game game({.Width = 640, .Height = 360});
    const Ref<Node> trial = Show(R"(<Input name="Name" at="0 200"/> <Label name="Hello"/>)");
    game.Type("Trial/Name", "first");
    game.Type("Trial/Name", "渔夫");
    EXPECT_EQ(game.Text("Trial/Name"), "渔夫");

    const Image before = game.Screenshot();
    trial->Find<Label>("Hello")->SetRichText("[FF0000]Hello[-]");
    EXPECT_EQ(game.Text("Trial/Hello"), "Hello");
    EXPECT_EQ(before.Width(), 640);
    EXPECT_NE(game.Screenshot().EncodePng(), before.EncodePng());
}

TEST(Rig, RequestsAndConnectionsLeadToTheSandbox) {
    Game game;
    const HttpRequest list = Http::Get(game.Server().Setup().HttpBase() + "/documents/server_list.xml");
    const Job dialling = Jobs::Start([port = game.Server().Setup().LogonPort()] {
        EXPECT_TRUE(NetServices::Instance().Connect(true, Network::Resolve("localhost").at(0), port));
    });
    game.RunFrames();
    ASSERT_TRUE(list.IsDone() && dialling.IsDone());
    EXPECT_THAT(list.Response().Body, HasSubstr("127.0.0.1"));
}

TEST(Rig, ARestartFindsTheSameDeviceAndTheSameAccounts) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        Preferences::SetInt("Peer", static_cast<i32>(sandbox::Peer(game.Server()).Me().Id()));
    });
    Game game({.Folder = folder.Path()});
    EXPECT_TRUE(game.Server().Accounts().Find(static_cast<u32>(Preferences::GetInt("Peer"))));
}
