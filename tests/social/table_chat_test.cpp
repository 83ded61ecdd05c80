#include <gmock/gmock.h>

#include "base/format.h"
#include "core/runtime_info.h"
#include "net/protocol/commands/chat.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/chat/chat_log.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "tests/rig/catches.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"

namespace {

CL_Cmd_SendCharInfo TableLine(const sandbox::Account& sender, std::string_view text) {
    CL_Cmd_SendCharInfo line;
    line.SetCmdType(CMD_TABLE_CHAT);
    line.MessageInfo.SrcUserID = sender.Id();
    line.MessageInfo.MessageInfo = std::string(text);
    return line;
}

std::string Bubble(Game& game, const sandbox::Account& player) {
    return Format("BulletLauncher{0}/Chats", static_cast<int>(ClientSeatOf(game, player)));
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const ChatLine& line : RoomSendMsgWndUI::Instance->ShownLines())
        texts.push_back(line->m_ChatStr);
    return texts;
}

void OpenChat(Game& game) {
    game.Tap(Format("BulletLauncher{0}/board", static_cast<int>(SceneRuntime::PlayerMgr().MyClientSeat())));
    game.Tap("Button/Chat");
    game.RunUntilOpen(RoomSendMsgWndUI::WindowPath);
    game.RunFor(0.5f);
}

class TableChat : public testing::Test {
protected:
    Game game;
};

TEST_F(TableChat, AnotherPlayersLineShowsOverTheirSeatAndInTheWindowAndAVoiceLineOnlyInTheWindow) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    neighbour.Send(TableLine(neighbour.Me(), "Hello there/-q2-/"));
    game.RunUntilShown(Bubble(game, neighbour.Me()));
    game.RunFor(5.5f);

    neighbour.Send(TableLine(neighbour.Me(), "\"4/-q255:abc123-/"));
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown(Bubble(game, neighbour.Me())));

    OpenChat(game);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("Hello there/-q2-/", "\"4/-q255:abc123-/"));
    const ChatLine voice = RoomSendMsgWndUI::Instance->ShownLines().back();
    EXPECT_TRUE(voice->m_ChatsObject->TryFind("q255"));
    EXPECT_TRUE(voice->m_ChatsObject->TryFind("abc123"));  // The bubble, named by the recording.
    EXPECT_EQ(voice->m_Name, std::string(neighbour.Me().role.NickName));
}

TEST_F(TableChat, TheOwnLineComesBackFromTheServerAndTheNextWaitsFourSeconds) {
    SitAtTable(game);
    OpenChat(game);
    game.Type("Friends/Button/spack", "Nice shot/-q5-/");
    game.Tap("Friends/Button/quick");
    EXPECT_EQ(game.Text("Friends/Button/spack"), "");
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 1; }, "the server's copy");
    const ChatLine own = RoomSendMsgWndUI::Instance->ShownLines().front();
    EXPECT_TRUE(own->m_IsMySelf);
    EXPECT_FALSE(own->m_DataTime.empty());

    game.Type("Friends/Button/spack", "again");
    const f32 waiting = RoomSendMsgWndUI::Instance->CoolDownLeft();
    ASSERT_GT(waiting, 1);
    game.Tap("Friends/Button/quick");
    EXPECT_TRUE(game.ShowsText(Format("You can send again in {0} s.", FormatArg(waiting).ToText("0.0"))));
    EXPECT_EQ(game.Text("Friends/Button/spack"), "again");

    // Hidden, the window keeps its cool-down.
    game.Tap("Close");
    game.RunUntilClosed(RoomSendMsgWndUI::WindowPath);
    const f32 left = RoomSendMsgWndUI::Instance->CoolDownLeft();
    game.RunFor(10);
    EXPECT_FLOAT_EQ(RoomSendMsgWndUI::Instance->CoolDownLeft(), left);
}

TEST_F(TableChat, LinesBeforeTheFirstOpeningAreKeptTwentyAtATimeInTheHistory) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    for (int k = 1; k <= 25; ++k)
        neighbour.Send(TableLine(neighbour.Me(), Format("line {0}", k)));
    game.RunUntil([] { return RoomSendMsgWndUI::TotalLog().size() == 20; }, "twenty lines");
    game.RunFor(1);
    const Bytes file =
        RuntimeInfo::GetLocalChatFile(RuntimeInfo::GetChatLogFileName(Me().GetUserID(), ChatLog::TableOtherSide))
            .value();
    const DecodedChatLog log = ChatLog::Decode(ChatLogKind::Table, file);
    ASSERT_EQ(log.Lines.size(), 20u);
    EXPECT_EQ(log.Lines.front()->m_ChatStr, "line 6");

    OpenChat(game);
    ASSERT_EQ(RoomSendMsgWndUI::Instance->ShownLines().size(), 20u);
    EXPECT_EQ(ShownTexts().front(), "line 6");

    // A twenty-first takes the oldest bubble away.
    const Ref<Node> oldest = RoomSendMsgWndUI::Instance->ShownLines().front()->m_ChatsObject;
    neighbour.Send(TableLine(neighbour.Me(), "line 26"));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().back()->m_ChatStr == "line 26"; }, "it");
    EXPECT_FALSE(oldest);
    EXPECT_EQ(ShownTexts().front(), "line 7");
    EXPECT_EQ(RoomSendMsgWndUI::TotalLog().size(), 20u);
}

TEST(TableChatHistory, SurvivesARestartAndADamagedOneIsSetAsideWithALine) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        SitAtTable(game);
        sandbox::Peer neighbour(game.Server());
        JoinTheTable(game, neighbour.Me());
        neighbour.Send(TableLine(neighbour.Me(), "remember me"));
        game.RunUntil([] { return RoomSendMsgWndUI::TotalLog().size() == 1; }, "the line");
    });
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        SitAtTable(game);
        OpenChat(game);
        EXPECT_THAT(ShownTexts(), testing::ElementsAre("remember me"));
        // Damage the file for the next run.
        const std::string name = RuntimeInfo::GetChatLogFileName(Me().GetUserID(), ChatLog::TableOtherSide);
        Bytes bytes = RuntimeInfo::GetLocalChatFile(name).value();
        bytes[0] = 5;
        RuntimeInfo::SaveLocalChatFile(name, bytes);
    });
    const ExpectedErrors errors{"was damaged: 1 lines could be read"};
    Game game({.Folder = folder.Path()});
    SitAtTable(game);
    OpenChat(game);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("remember me"));
}

}  // namespace
