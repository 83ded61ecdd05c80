// Mail, friends, gifts, searches and chat.
#include "app/role_events/event_actions.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/query.h"
#include "player/events/social_events.h"
#include "social/friends/name_card.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/mail/ui_email_wnd.h"

using namespace UIEvent;

namespace {

void RefreshMailbox() {
    if (const auto mailbox = UIEmailWnd::Instance)
        mailbox->Updatemaill();
}

// Listeners of UpdateListData are also called when the chat list changes, as that event is posted
// under the same name below. The rank window is called directly, if it is open.
void RefreshFriendLists() {
    EventsManager::UINotificationEvents(UpdateListData);
    if (const auto rank = UIFriendRankWnd::Instance)
        rank->UpdateRankData();
}

// Serves a loaded friend list as well as a single new friend, so it takes no event and refreshes
// the lists as a whole. The button on an open name card follows.
void ShowNewFriends() {
    RefreshFriendLists();
    if (const auto card = NameCard::Instance)
        card->UpateCardsFriendBtnStatus();
}

// A change in one friend touches the lists, that player's name card, and whatever listens for the
// state of this user id.
void RefreshFriend(const tagFriendChangeEvent& event) {
    RefreshFriendLists();
    RefreshNameCardOf(event.UserID);
    EventsManager::UINotificationEvents(UpdateFriendsState, event.UserID);
}

// Listeners get only the id of the friend who is gone.
void RemoveFriend(const tagFriendDelEvent& event) {
    EventsManager::UINotificationEvents(DeleteFriend, event.UserID);
}

void RefreshBlackListed(const tagBlackChangeEvent& event) {
    RefreshNameCardOf(event.UserID);
}

// Only the button of one player is refreshed, in the listening windows and in the rank window. A
// change of the gift records as a whole goes through RefreshFriendLists instead.
void RefreshGiftButton(const tagGiffSendInfoOnceChangeEvent& event) {
    EventsManager::UINotificationEvents(RefreshGiftBtn, event.UserID);
    if (const auto rank = UIFriendRankWnd::Instance)
        rank->RefreshGiftBtn(event.UserID);
}

// The whole event travels with the notification, so the listeners take the results from it.
// ShowChatLine does the same with a new line of chat.
void ShowNearbyPlayers(const tagQueryByIPEvent& event) {
    EventsManager::UINotificationEvents(UpdateNearListData, event);
}

void ShowChatLine(const tagCharAddCharEvent& event) {
    EventsManager::UINotificationEvents(AddNewMsg, event);
}

}  // namespace

// One On call can bind several event types to a handler, provided that the handler takes no event.
// Post does the same for a notification that carries no data.
void AddSocialActions(EventActions& actions) {
    actions
        .On<tagMailTitleChangeEvent, tagMailTitleAddEvent, tagMailContextDelEvent, tagGiffDelEvent, tagGiffChangeEvent>(
            RefreshMailbox);
    actions.On<tagFriendLoadEvent, tagFriendAddEvent>(ShowNewFriends);
    actions.On(RefreshFriend);
    actions.On(RemoveFriend);
    actions.On(RefreshBlackListed);
    actions.Post<tagRelationRequestChangeEvent, tagRelationRequestSendResultEvent, tagRelationRequestHandleResultEvent>(
        UpdateApplyListData);
    actions.On<tagGiffSendInfoChangeEvent>(RefreshFriendLists);
    actions.On(RefreshGiftButton);
    actions.Post<tagQueryChangeEvent>(UpateQueryListDate);
    actions.On(ShowNearbyPlayers);
    actions.Post<tagCharListChange>(UpdateListData);
    actions.Post<tagCharContextChange>(UpdateChateInfo);
    actions.On(ShowChatLine);
}
