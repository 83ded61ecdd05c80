/*
 * Stages conversations at a table and between friends, and the windows about other players. Lines
 * reach the player in two ways: a Peer sends them through the sandbox server as another client
 * would, or the server sends the finished command straight to the player. The scripts then open a
 * window and type or press in it, mostly leaving text in a box so that a sending button has
 * something to send. Peers are held in statics, since they must stay connected after the script
 * has returned.
 */
#include "net/protocol/commands/chat.h"

#include "base/format.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/info/ui_information_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

namespace {

// Sends the line as a request from the peer's own connection, so the server handles it like any
// player's table chat. The callers seat the peer with JoinTheTable first.
void Say(sandbox::Peer& who, std::string_view text) {
    CL_Cmd_SendCharInfo line;
    line.SetCmdType(CMD_TABLE_CHAT);
    line.MessageInfo.SrcUserID = who.Me().Id();
    line.MessageInfo.MessageInfo = std::string(text);
    who.Send(line);
}

void OpenTableChat(Game& game) {
    // The launcher's path holds the player's own seat as a number, so the player must already be
    // seated: a seat of 2 gives "BulletLauncher2/board". The board is tapped before the Chat
    // button.
    game.Tap(Format("BulletLauncher{0}/board", static_cast<int>(SceneRuntime::PlayerMgr().MyClientSeat())));
    game.Tap("Button/Chat");
    game.RunUntilOpen(RoomSendMsgWndUI::WindowPath);
}

const GalleryEntry tableChat("chat_table", RoomSendMsgWndUI::WindowPath, [](Game& game) {
    SitAtTable(game);
    static std::unique_ptr<sandbox::Peer> neighbour;
    neighbour = std::make_unique<sandbox::Peer>(game.Server());
    JoinTheTable(game, neighbour->Me());
    Say(*neighbour, "Good luck everyone/-q2-/");
    game.RunFor(0.5f);
    Say(*neighbour, "That golden shark has been swimming round the reef for ages and nobody has caught it yet/-q11-/");
    game.RunFor(0.5f);
    Say(*neighbour, "\"6/-q255:rec42-/");
    game.RunFor(0.5f);
    OpenTableChat(game);
    game.Type("Friends/Button/spack", "I'll get it/-q9-//-q14-/");
    game.Tap("Friends/Button/quick");
    game.RunFor(1.5f);
    // The next line, and the time that the table asks between two lines, so that Send reaches its request.
    game.Type("Friends/Button/spack", "Watch this");
    // The 1.5 seconds already run since the first line was sent count towards the pause, so only
    // the rest is waited for: a cool down of 5 would leave 3.5.
    game.RunFor(RoomSendMsgWndUI::SendCoolDown - 1.5f);
});

// Every seat speaks at once: each bubble points at its speaker and keeps clear of the others.
const GalleryEntry seatBubbles("chat_seat_bubbles", [](Game& game) {
    static std::unique_ptr<sandbox::Peer> fourth;
    fourth = std::make_unique<sandbox::Peer>(game.Server());
    FillTheTable(game, *fourth);
    const char* lines[] = {
        "Hi!/-q1-/",
        "Did you see the size of that shark? Next one is mine, I have been saving my freezes all morning/-q11-/",
        "Anyone else heading to the reef after this round? The boss there drops a chest every time/-q19-//-q20-/",
        "gg",
    };
    int k = 0;
    for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
        if (player)
            player->Launcher.ShowChats(lines[k++ % 4]);
    }
    game.RunFor(0.5f);
});

// A table where nothing has been said yet.
const GalleryEntry quietTable("chat_table_empty", RoomSendMsgWndUI::WindowPath, [](Game& game) {
    SitAtTable(game);
    OpenTableChat(game);
    game.Type("Friends/Button/spack", "Good luck, all");
    game.RunFor(0.5f);
});

// The panel of expressions over a conversation, which it hides.
const GalleryEntry expressions("chat_table_expressions", RoomSendMsgWndUI::WindowPath, [](Game& game) {
    SitAtTable(game);
    static std::unique_ptr<sandbox::Peer> neighbour;
    neighbour = std::make_unique<sandbox::Peer>(game.Server());
    JoinTheTable(game, neighbour->Me());
    for (const char* line : {"Anyone seen the golden shark today?/-q11-/", "Over by the reef, it is huge/-q5-/",
                             "Bring freezes, it took me a whole minute last time"}) {
        // The pause after each line lets it arrive before the next is sent. All three come before
        // the window opens, so it has to show lines received earlier.
        Say(*neighbour, line);
        game.RunFor(0.5f);
    }
    OpenTableChat(game);
    game.Tap("Friends/Button/expression");
    game.RunFor(0.5f);
});

// Has the server deliver a line to the player in the name of an account, which therefore needs no
// Peer. The time is in whole seconds since the Unix epoch, taken from the sandbox's clock, so
// lines written in one go can carry the same time.
void Write(Game& game, const sandbox::Account& from, std::string_view text) {
    const i64 now = (game.Server().Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_SendCharInfo>(tagRoleCharInfo{
                                                   from.Id(), game.Server().Player().Id(), std::string(text), now}));
}

// A conversation that the area holds whole, from the first line's time to the friend's answer.
const GalleryEntry friendChat("chat_friends", SendMsgWndUI::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    // The friend map is null until the list has arrived, so the script waits for it before opening
    // a window that chooses among the friends.
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    const std::vector<sandbox::Account*> friends = game.Server().Get<sandbox::Friends>().Of(game.Server().Player());
    SendMsgWndUI::OpenFor(std::nullopt);
    game.RunUntilOpen(SendMsgWndUI::WindowPath);
    game.RunFor(0.5f);
    // OpenFor was given no friend, so the script asks the open window whom it shows and has that
    // friend write; a line from anyone else would not belong to this conversation.
    const u32 chosen = SendMsgWndUI::Instance->FriendID();
    for (const sandbox::Account* buddy : friends) {
        if (buddy->Id() == chosen)
            Write(game, *buddy, "Are you at the reef tonight?/-q19-/");
    }
    game.RunFor(1);
    game.Type("Friends/Button/spack", "Yes! Bring some freezes, the boss there took me a whole minute last time");
    game.Tap("Friends/Button/quick");
    game.RunFor(2);
    // Another friend writes meanwhile.
    for (const sandbox::Account* other : friends) {
        if (other->Id() == chosen)
            continue;
        for (int k = 0; k < 10; ++k)
            Write(game, *other, "Hi there!");
        // One other friend is enough. The rest must have no lines waiting, as the notes on heads
        // 1002 and 1003 at the end of the file rely on that.
        break;
    }
    game.Type("Friends/Button/spack", "See you there");
    game.RunFor(1);
});

const GalleryEntry noFriends("chat_friends_none", SendMsgWndUI::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    // Takes the list from the sandbox but removes each friend through the client's own relation
    // manager, as the player would.
    for (const sandbox::Account* other : game.Server().Get<sandbox::Friends>().Of(game.Server().Player()))
        PlayerRole::Instance().RelationManager().DelRelation(other->Id());
    game.RunFor(5);  // Until the tips of the removals have gone.
    SendMsgWndUI::OpenFor(std::nullopt);
    game.RunUntilOpen(SendMsgWndUI::WindowPath);
    game.RunFor(0.5f);
});

const GalleryEntry friendRank("friend_rank", UIFriendRankWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    Me().SetWeekGlod(123'400);
    game.Tap("ButtonAnchor");
    game.Tap("ButtonFriendRanks");
    game.RunUntilOpen(UIFriendRankWnd::WindowPath);
    game.RunFor(1);
});

const GalleryEntry information("information", UIInformationWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    static std::unique_ptr<sandbox::Peer> stranger;
    stranger = std::make_unique<sandbox::Peer>(game.Server());
    tagRoleInfo& role = stranger->Me().role;
    role.Signature = std::string("Say hi at the reef!");
    role.VipLevel = 4;
    role.wLevel = 23;
    role.dwGlobeNum = 1'284'500;
    role.dwCurrencyNum = 320;
    role.dwMedalNum = 75;
    // Nothing else here opens the window, so it is the answer to this query that must do so. The
    // role is filled in beforehand, because the answer can only carry what the sandbox holds when
    // it is asked.
    PlayerRole::Instance().QueryManager().QueryUserByGameID(stranger->Me().Id(), RoleQuery::ForInformation, true);
    game.RunUntilOpen(UIInformationWnd::WindowPath);
    game.RunFor(1);
});

const GalleryEntry friendRequest("information_request", UIInformationWnd::WindowPath, [](Game& game) {
    // Runs only the other entry's script on this same game, without the settling time that Open
    // adds. That script ends with the window open, so its button can be pressed at once.
    information.Play(game);
    game.Tap("Info/HeadInfo/OhterInfo/Button/AddFriend");
    game.RunFor(0.5f);
    game.Type("UIApplyFriendPanel/Input", "Hi from the reef!");
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"chat_friends", "HeadView/Item/1002",
     "this friend has no lines waiting, and choosing a head fetches only waiting lines"},
    {"chat_friends", "HeadView/Item/1003",
     "this friend has no lines waiting, and choosing a head fetches only waiting lines"},
};

}  // namespace
