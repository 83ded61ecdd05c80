// Mail, friends, gifts, searches and chat.
#include "app/role_events/event_actions.h"
#include "base/not_built_yet.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/query.h"
#include "player/events/social_events.h"

namespace {

void RefreshMailbox() {
    NotBuiltYet("UIEmailWnd::Updatemaill");
}

void RefreshFriendLists() {
    NotBuiltYet("EventsManager::UINotificationEvents");  // UpdateListData
    NotBuiltYet("UIFriendRankWnd::UpdateRankData");
}

void ShowNewFriends() {
    RefreshFriendLists();
    NotBuiltYet("NameCard::UpateCardsFriendBtnStatus");
}

void RefreshFriend(const tagFriendChangeEvent& event) {
    RefreshFriendLists();
    RefreshNameCardOf(event.UserID);
    NotBuiltYet("EventsManager::UINotificationEvents");  // UpdateFriendsState, event.UserID
}

void RemoveFriend([[maybe_unused]] const tagFriendDelEvent& event) {
    NotBuiltYet("EventsManager::UINotificationEvents");  // DeleteFriend, event.UserID
}

void RefreshBlackListed(const tagBlackChangeEvent& event) {
    RefreshNameCardOf(event.UserID);
}

void RefreshGiftButton([[maybe_unused]] const tagGiffSendInfoOnceChangeEvent& event) {
    NotBuiltYet("EventsManager::UINotificationEvents");  // RefreshGiftBtn, event.UserID
    NotBuiltYet("UIFriendRankWnd::RefreshGiftBtn");      // event.UserID
}

void ShowNearbyPlayers([[maybe_unused]] const tagQueryByIPEvent& event) {
    NotBuiltYet("EventsManager::UINotificationEvents");  // UpdateNearListData, event.list
}

void ShowChatLine([[maybe_unused]] const tagCharAddCharEvent& event) {
    NotBuiltYet("EventsManager::UINotificationEvents");  // AddNewMsg, event.pInfo
}

}  // namespace

void AddSocialActions(EventActions& actions) {
    actions
        .On<tagMailTitleChangeEvent, tagMailTitleAddEvent, tagMailContextDelEvent, tagGiffDelEvent, tagGiffChangeEvent>(
            RefreshMailbox);
    actions.On<tagFriendLoadEvent, tagFriendAddEvent>(ShowNewFriends);
    actions.On(RefreshFriend);
    actions.On(RemoveFriend);
    actions.On(RefreshBlackListed);
    actions.Post<tagRelationRequestChangeEvent, tagRelationRequestSendResultEvent, tagRelationRequestHandleResultEvent>(
        "UpdateApplyListData");
    actions.On<tagGiffSendInfoChangeEvent>(RefreshFriendLists);
    actions.On(RefreshGiftButton);
    actions.Post<tagQueryChangeEvent>("UpateQueryListDate");
    actions.On(ShowNearbyPlayers);
    actions.Post<tagCharListChange>("UpdateListData");
    actions.Post<tagCharContextChange>("UpdateChateInfo");
    actions.On(ShowChatLine);
}
