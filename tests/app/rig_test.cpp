// The rig itself: a test that passes in it must mean that a player could do the same.

#include "engine/net/http.h"
#include "engine/os/preferences.h"
#include "net/net_services.h"
#include "sandbox/testing/peer.h"
#include "tests/rig/game.h"
#include "tests/support/temp_dir.h"
#include "ui/controls/caret_label.h"
#include "ui/controls/text_input.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// A sheet in front of whatever the client itself is showing.
Ref<Node> MakeSheet() {
    // A running client may have its own root already, and the sheet must hang under that one to
    // compete with the client's windows for a tap.
    if (!UiRoot::Instance)
        Node::Create("Root")->Add<UiRoot>();
    const Ref<Node> sheet = Node::Create("Trial", UiRoot::Instance->GetNode());
    sheet->Add<Panel>().Depth = 9000;
    return sheet;
}

// Builds a square node with a Widget for its size and an Area for its behaviour. The returned
// reference belongs to the node, so it is good only while the sheet lives.
template <class Area>
Area& AddBox(const Ref<Node>& sheet, const char* name, f32 x, f32 side = 100) {
    const Ref<Node> node = Node::Create(name, sheet);
    node->SetPosition({x, 0, 0});
    node->Add<Widget>().SetSize({side, side});
    return node->Add<Area>();
}

}  // namespace

// Each box stands for one case: in reach, off the screen, covered by a larger box at the same
// place, and inactive. They share one click counter, so a tap that reached the wrong box would
// show in it as well.
TEST(Rig, TapsOnlyWhatAFingerCouldReach) {
    Game game;
    const Ref<Node> trial = MakeSheet();
    AddBox<HitArea>(trial, "Open", -400);
    AddBox<HitArea>(trial, "Away", 2000);
    AddBox<HitArea>(trial, "Under", 0);
    AddBox<HitArea>(trial, "Over", 0, 200);
    AddBox<HitArea>(trial, "Hidden", 400).GetNode().SetActive(false);
    int clicks = 0;
    for (const Ref<HitArea>& button : trial->GetAllInChildren<HitArea>())
        button->Clicked = {trial, [&](Node&) { ++clicks; }};

    game.Tap("Trial/Open");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.CanTap("Trial/Away") || game.CanTap("Trial/Hidden"));
    // The tap has to throw rather than fall through to Over, whose handler would have raised the
    // count to 2.
    EXPECT_THAT([&] { game.Tap("Trial/Under"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    EXPECT_EQ(clicks, 1);
}

TEST(Rig, TypesReadsAndTakesPictures) {
    Game game({.Width = 640, .Height = 360});
    const Ref<Node> trial = MakeSheet();
    TextInput& name = AddBox<TextInput>(trial, "Name", -400);
    // The input shows its text through a separate label, which a bare node lacks, so the test
    // supplies one.
    name.Display = Node::Create("Text", name.GetNode())->Add<CaretLabel>();
    Node::Create("Hello", trial)->Add<Label>();
    game.Type("Trial/Name", "first");
    // The second Type replaces "first" instead of adding to it, and carries text outside ASCII.
    game.Type("Trial/Name", "渔夫");
    EXPECT_EQ(game.Text("Trial/Name"), "渔夫");

    // Taken while Hello is still empty, so the coloured text is what the later picture has to
    // show.
    const Image before = game.Screenshot();
    trial->Find<Label>("Hello")->SetRichText("[FF0000]Hello[-]");
    // Text gives what a player reads, without the colour markup.
    EXPECT_EQ(game.Text("Trial/Hello"), "Hello");
    EXPECT_EQ(before.Width(), 640);
    EXPECT_NE(game.Screenshot().EncodePng(), before.EncodePng());
}

TEST(Rig, RequestsAndConnectionsLeadToTheSandbox) {
    Game game;
    const HttpRequest list = Http::Get(game.Server().Setup().HttpBase() + "/documents/server_list.xml");
    // The connect runs in a job, so the test's own thread stays free to run the frames. The port
    // is captured by value, leaving the job nothing of this scope to depend on.
    const Job dialling = Jobs::Start([port = game.Server().Setup().LogonPort()] {
        EXPECT_TRUE(NetServices::Instance().Connect(true, Network::Resolve("localhost").at(0), port));
    });
    game.RunFrames();
    // An assertion, not an expectation, because the response is read right after it and must have
    // arrived.
    ASSERT_TRUE(list.IsDone() && dialling.IsDone());
    EXPECT_THAT(list.Response().Body, HasSubstr("127.0.0.1"));
}

TEST(Rig, ARestartFindsTheSameDeviceAndTheSameAccounts) {
    const TempDir folder;
    // The first game lives in a child process, so nothing held in memory can reach the second; the
    // folder alone carries the preferences and the accounts over.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        Preferences::SetInt("Peer", static_cast<i32>(sandbox::Peer(game.Server()).Me().Id()));
    });
    Game game({.Folder = folder.Path()});
    // The number comes from the device's preferences and is looked up in the sandbox's accounts,
    // so this one line needs both to have been kept.
    EXPECT_TRUE(game.Server().Accounts().Find(static_cast<u32>(Preferences::GetInt("Peer"))));
}
