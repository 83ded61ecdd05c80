/*
 * Pictures the friends window with its tabs, the search and request windows, two cards about a
 * player, and list rows placed on a bare stage. The people in them are sandbox peers made by
 * Strangers, whose roles are filled in before the client asks about them. Friendships are made
 * directly on the server, while requests are sent by the peers themselves and need the player's
 * ID. Scripts wait for the client to receive all this before they use it.
 */
#include "sandbox/features/friends.h"

#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "player_data/gifts/role_giff.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/friends/friend_item_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/name_card.h"
#include "social/friends/ui_new_user_info_show_wnd.h"
#include "social/friends/view_wnd_ui.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"
#include "tests/social/plain_rows.h"

namespace {

// Pass false for logOn when the script has already logged on, as friends does in order to befriend
// peers first. The friend map stays null until the list arrives, so the window is opened only
// after that.
void OpenFriends(Game& game, bool logOn = true) {
    if (logOn)
        LogOnAsGuest(game);
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    game.Tap("ButtonFriends");
    game.RunUntilOpen(FriendWndUI::WindowPath);
    game.RunFor(0.5f);
}

// Strangers to list nearby, to find and to ask.
std::vector<std::unique_ptr<sandbox::Peer>>& Strangers(Game& game, std::initializer_list<const char*> names) {
    // All scripts share this one list, and each call disposes of the peers of the call before. A
    // script should therefore call Strangers once, with all the names it needs, and keep the
    // reference.
    static std::vector<std::unique_ptr<sandbox::Peer>> peers;
    peers.clear();
    u32 face = 1;
    for (const char* name : names) {
        peers.push_back(std::make_unique<sandbox::Peer>(game.Server()));
        peers.back()->Me().role.NickName = name;
        // The increment takes effect between these lines, so their order matters. The first name
        // gets face 1, then face is 2, giving level 3 + 2 * 4 = 11 and a true bGender; the second
        // gets face 2, level 15 and false. The remainder brings the ninth name to face 0.
        peers.back()->Me().role.dwFaceID = face++ % 9;
        peers.back()->Me().role.wLevel = static_cast<u16>(3 + face * 4);
        peers.back()->Me().role.bGender = face % 2 == 0;
    }
    return peers;
}

const GalleryEntry friends("friends", FriendWndUI::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    auto& more = Strangers(game, {"Pearl", "Barnacle", "Skipper"});
    // Befriending needs the player's account, so the script logs on first and later tells
    // OpenFriends not to do it again.
    for (const auto& peer : more)
        game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), peer->Me());
    game.RunFor(1);
    // One friend leaves before the window opens, so the list holds friends both connected and
    // gone.
    more[1]->Disconnect();
    game.RunFor(0.5f);
    OpenFriends(game, false);
    // Taps the button found inside the first row's own node, because the other rows have a button
    // of the same name.
    game.Tap(FriendWndUI::Instance->FriendRows()[0]->m_BaseWndObject->Find("SendGoldBtn"));
    game.RunFor(1);
});

const GalleryEntry friendsDeleting("friends_deleting", FriendWndUI::WindowPath, [](Game& game) {
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/DeleteBtn");
    game.RunFor(0.3f);
});

const GalleryEntry nearby("friends_nearby", FriendWndUI::WindowPath, [](Game& game) {
    // The strangers connect before the player logs on, so they are there to be listed when the tab
    // is pressed.
    Strangers(game, {"Marlin", "Octavia", "Snapper", "Tidewalker", "Kelp"});
    OpenFriends(game);
    game.Tap("UIFriendWnd/Button/NearbyFishFriendToggle");
    game.RunFor(1);
});

const GalleryEntry requests("friends_requests", FriendWndUI::WindowPath, [](Game& game) {
    auto& askers = Strangers(game, {"Coral", "Wavecrest"});
    OpenFriends(game);
    const char* lines[] = {"Let's fish together!", "Saw your big win. Add me?"};
    for (std::size_t i = 0; i < askers.size(); ++i) {
        CL_Cmd_SendRelationRequest request;
        request.Info.DestUserID = game.Server().Player().Id();
        request.Info.RelationType = 1;
        // There must be at least as many lines as askers, since the same index serves both.
        request.Info.MessageInfo = lines[i];
        askers[i]->Send(request);
    }
    game.RunFor(1);
    game.Tap("UIFriendWnd/Button/FishFriendMessageToggle");
    game.RunFor(0.5f);
});

const GalleryEntry search("friends_search", SearchWndUI::WindowPath, [](Game& game) {
    Strangers(game, {"Reefy", "Reef Fan", "Reefknot"});
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    // The three names start with a capital, so finding them by this text takes a search that
    // ignores case.
    game.Type("SearchInput", "reef");
    game.Tap("SearchByNameBtn");
    game.RunFor(1);
});

const SweepUnreached searchByName("friends_search", "SearchByIDBtn",
                                  "the box holds a name, which By ID refuses with a tip; friends_search_by_id types an "
                                  "ID");

// A stranger found by the ID that they gave the player.
const GalleryEntry searchById("friends_search_by_id", SearchWndUI::WindowPath, [](Game& game) {
    auto& stranger = Strangers(game, {"Reefy"});
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    game.Type("SearchInput", ToText(stranger[0]->Me().role.GameID));
    game.Tap("SearchByIDBtn");
    game.RunFor(1);
});

const GalleryEntry apply("friends_apply", ApplyCodeWnd::WindowPath, [](Game& game) {
    auto& stranger = Strangers(game, {"Runner"});
    OpenFriends(game);
    // Opens the window directly for the stranger, without going through the search. It takes the
    // account's Id, not the GameID that a player types into the search box.
    ApplyCodeWnd::OpenFor(stranger[0]->Me().Id());
    game.RunUntilOpen(ApplyCodeWnd::WindowPath);
    game.Type("Input", "Hi from the reef!");
    game.RunFor(0.5f);
});

}  // namespace

namespace {

const GalleryEntry nameCard("name_card", NameCard::WindowPath, [](Game& game) {
    auto& stranger = Strangers(game, {"Barnacle"});
    stranger[0]->Me().role.Signature = "Catch me at the reef!";
    stranger[0]->Me().role.VipLevel = 3;
    // Only two places of the array are set, so the card shows them beside places left as they
    // were.
    stranger[0]->Me().role.CharmArray[0] = 12;
    stranger[0]->Me().role.CharmArray[2] = 3;
    LogOnAsGuest(game);
    // The card opens from the answer to this query, so the role must be complete by now.
    PlayerRole::Instance().QueryManager().QueryUserByGameID(stranger[0]->Me().Id(), RoleQuery::ForNameCard, true);
    game.RunUntilOpen(NameCard::WindowPath);
    game.RunFor(0.5f);
});

}  // namespace

namespace {

const GalleryEntry webUser("web_user_card", UINewUserInfoShowWnd::WindowPath, [](Game& game) {
    auto& player = Strangers(game, {"Marlin"});
    player[0]->Me().role.Signature = "Big fish only. See you in the Abyss!";
    player[0]->Me().role.VipLevel = 4;
    LogOnAsGuest(game);
    UINewUserInfoShowWnd::OpenFor(ToText(player[0]->Me().Id()));
    game.RunUntilOpen(UINewUserInfoShowWnd::WindowPath);
    game.RunFor(1);
});

}  // namespace

namespace {

// Puts two friends and two requests on one stage, with no window around them. The first two people
// become friends and the last two ask, so their order in the list decides which kind of row each
// one gets.
const GalleryEntry plainRows("friends_plain_rows", [](Game& game) {
    auto& people = Strangers(game, {"Wavecrest", "Dozer", "Coral", "Longfin"});
    people[0]->Me().role.VipLevel = 4;
    people[0]->Me().role.IPAddress = "Harbour Town";
    people[1]->Me().role.IPAddress = "Saltmarsh";
    people[2]->Me().role.IPAddress = "Reef Bay";
    people[3]->Me().role.VipLevel = 2;
    people[3]->Me().role.IPAddress = "Deepwater Docks";
    LogOnAsGuest(game);
    for (std::size_t i = 0; i < 2; ++i)
        game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), people[i]->Me());
    people[1]->Disconnect();
    const char* lines[] = {"Let's fish together!", "Saw your big win. Teach me?"};
    for (std::size_t i = 2; i < 4; ++i) {
        CL_Cmd_SendRelationRequest request;
        request.Info.DestUserID = game.Server().Player().Id();
        request.Info.RelationType = 1;
        request.Info.MessageInfo = lines[i - 2];
        people[i]->Send(request);
    }
    RoleRelation& relations = PlayerRole::Instance().RelationManager();
    // Asks again at each call, because the list is null until it has arrived.
    const auto requests = [] { return PlayerRole::Instance().RoleRelationRequest().GetAllInfo(); };
    game.RunUntil(
        [&] {
            // The code below uses the relations and the request list without testing for null, so
            // both must have arrived, with the two requests in. The record of today's gifts must
            // be there before one is sent.
            return relations.QueryRelationRole(people[1]->Me().Id()) && requests() && requests()->size() == 2 &&
                   PlayerRole::Instance().GiffManager().GetNowDaySendGiffInfo();
        },
        "the friends and the requests");
    // Only the first friend gets a gift, so the two friend rows differ in that.
    PlayerRole::Instance().GiffManager().SendGiffToTargetUser(people[0]->Me().Id());
    game.RunFor(4);  // The tip of the gift has gone.

    PlainRowStage stage;
    f32 y = PlainRowStage::FirstRowY;
    // The height y goes on into the next loop: the friends take the first two places, and the
    // first request lands at FirstRowY - 2 * RowPitch. Another friend would move the requests down
    // by one row.
    for (std::size_t i = 0; i < 2; ++i, y -= PlainRowStage::RowPitch) {
        FriendItemUI row(0, people[i]->Me().Id(), *relations.QueryRelationRole(people[i]->Me().Id()));
        row.Init(stage.FriendTemplate);
        row.m_BaseWndObject->SetPosition({0, y, 0});
    }
    for (const auto& [id, request] : *requests()) {
        ApplyItemUI row;
        row.Init(stage.ApplyTemplate);
        row.ShowApplayInfo(request);
        row.m_BaseWndObject->SetPosition({0, y, 0});
        y -= PlainRowStage::RowPitch;
    }
    game.RunFor(0.5f);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"friends", "Grid/0/SendGoldBtn", "the sandbox's friend has had today's gift, and the press says so"},
    {"friends", "UIFriendWnd/Flip/right",
     "the three friends fit on one page of six, so there is no next page to turn to"},
    {"friends_deleting", "UIFriendWnd/Flip/right",
     "the friends fit on one page of six, so there is no next page to turn to"},
    {"friends_nearby", "Button/NearbyFishFriendToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; friends presses it from "
     "the friends' tab"},
};

}  // namespace
