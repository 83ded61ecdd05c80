// The events by which whatever changes data tells the open windows to refresh. Each event carries one declared type
// (void when it carries nothing), so a raise or a listener that expects another type does not compile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/types.h"

// What the events carry. They are declared by the layers that make them; here their names are enough, since an event
// hands its value on by reference.
class Texture;
enum class ActivityType;
struct FriendHeader;
struct Notiybase;
struct RankHeader;
struct UpdateGUID_UI_State;
struct tagCharAddCharEvent;
struct tagQueryByIPEvent;

// The one list that gives the enumeration its values, the events their names and what each of them carries. A new
// event is one line here.
// clang-format off
#define UI_EVENTS(EVENT) \
    EVENT(None, 0, void) \
    EVENT(HallMatchGUID, 1, u32) /* the guide step */ \
    EVENT(FishSceneGUID, 2, u32) \
    EVENT(SmallGameGUID, 3, u32) \
    EVENT(NewFishSceneGUID, 4, u32) \
    EVENT(NextGUID, 5, u32) \
    EVENT(SetGUID_UIState, 6, UpdateGUID_UI_State) \
    EVENT(FireBullet, 7, void) \
    EVENT(UpdateBigMatchSelfToDayRank, 8, i32) \
    EVENT(UpdateBigMatchSelfToDayIntegral, 9, i32) \
    EVENT(UpdateBigMatchSelfWeekIntegral, 10, i32) \
    EVENT(UpdateBigMatchSelfBulletCount, 11, i32) \
    EVENT(UpdateBigMatchOhterBulletCount, 12, u32) \
    EVENT(UpdateBigMatchResult, 13, void) \
    EVENT(FinishedGUIDTask, 14, bool) /* whether the server granted the guide's task */ \
    EVENT(UpdateFirstScour, 15, void) \
    EVENT(UpdateFishCoin, 16, void) \
    EVENT(UpdateInformationHead, 17, RankHeader) \
    EVENT(UpdateInformationGender, 18, void) \
    EVENT(UpdateInformationAddress, 19, void) \
    EVENT(UpdateInformatSignature, 20, bool) \
    EVENT(UpdateOnlinReward, 21, u8) /* the next online reward */ \
    EVENT(UpdateBagData, 22, void) \
    EVENT(DestroyRank, 200, void) \
    EVENT(UpdateTesture, 201, void) \
    EVENT(UpdateAccount, 202, void) \
    EVENT(UpdateActiviRed, 203, ActivityType) \
    EVENT(UpdateActiviDate, 204, void) \
    EVENT(UpdateActiviDate1, 205, u8) /* the activity */ \
    EVENT(UpdateBtnsGrid, 206, void) \
    EVENT(UpdateNearListData, 207, tagQueryByIPEvent) \
    EVENT(UpdateFriendRed, 208, void) \
    EVENT(SetFriendHeader, 209, FriendHeader) \
    EVENT(UpdateListData, 210, void) \
    EVENT(DeleteFriend, 211, u32) /* a user id */ \
    EVENT(RefreshGiftBtn, 212, u32) \
    EVENT(UpdateApplyListData, 213, void) \
    EVENT(UpateQueryListDate, 214, void) \
    EVENT(SetHeader, 215, FriendHeader) \
    EVENT(ShowApplyCodeWnd, 216, u32) \
    EVENT(UpdateFriendsState, 217, u32) \
    EVENT(UpdateChateInfo, 218, void) \
    EVENT(AddNewMsg, 219, tagCharAddCharEvent) \
    EVENT(ShowSend, 220, std::optional<u32>) /* the friend chosen, if any */ \
    EVENT(SendSetHeader, 221, FriendHeader) \
    EVENT(YUEKa, 222, void) \
    EVENT(UpdateName, 223, void) \
    EVENT(UpdaSing, 224, void) \
    EVENT(OpenMatchRank, 225, void) \
    EVENT(UpdateMatchTex, 226, std::shared_ptr<Texture>) \
    EVENT(UpdateCurMatchRank, 227, void) \
    EVENT(SetSceneMatchRankHeader, 228, FriendHeader) \
    EVENT(UpdateSendPass, 229, bool) \
    EVENT(SetWriteLabel, 230, std::string) /* the queue's text */ \
    EVENT(ShowPlayNotiy, 231, Notiybase) \
    EVENT(ShowSystemNotiy, 232, void) \
    EVENT(ShowBossNotiy, 233, void) \
    EVENT(HideNotiy, 234, bool) /* false hides the notice scrollers, true restores them */ \
    EVENT(AutoStateUpdate, 235, void) \
    EVENT(UpdatePlayerFigures, 236, void) /* the local player's balances, level or VIP changed */

// The events that come from the network layer. There are none yet.
#define NETWORK_EVENTS(EVENT)
// clang-format on

enum class UIEventStringType {
#define UI_EVENT_VALUE(name, value, ...) name = (value),
    UI_EVENTS(UI_EVENT_VALUE)
#undef UI_EVENT_VALUE
};

enum class NetworkEventStringType {
#define NETWORK_EVENT_VALUE(name, value, ...) name = (value),
    NETWORK_EVENTS(NETWORK_EVENT_VALUE)
#undef NETWORK_EVENT_VALUE
};

std::string_view NameOf(UIEventStringType event);
std::string_view NameOf(NetworkEventStringType event);

// An event together with the type of what it carries. Only the constants below make one, so the type always is the
// one that the list declares.
template <class Kind, class Payload>
struct TypedEvent {
    Kind Type;
};

template <class Payload>
using TypedUIEvent = TypedEvent<UIEventStringType, Payload>;
template <class Payload>
using TypedNetworkEvent = TypedEvent<NetworkEventStringType, Payload>;

// UIEvent::DeleteFriend is the event DeleteFriend, which carries a u32.
namespace UIEvent {
#define UI_EVENT_CONSTANT(name, value, ...) inline constexpr TypedUIEvent<__VA_ARGS__> name{UIEventStringType::name};
UI_EVENTS(UI_EVENT_CONSTANT)
#undef UI_EVENT_CONSTANT
}  // namespace UIEvent

namespace NetworkEvent {
#define NETWORK_EVENT_CONSTANT(name, value, ...) \
    inline constexpr TypedNetworkEvent<__VA_ARGS__> name{NetworkEventStringType::name};
NETWORK_EVENTS(NETWORK_EVENT_CONSTANT)
#undef NETWORK_EVENT_CONSTANT
}  // namespace NetworkEvent

// The event of a value that was chosen at run time (read from a document, say), if it carries a Payload.
template <class Payload>
std::optional<TypedUIEvent<Payload>> FindUIEvent(UIEventStringType type) {
    switch (type) {
#define UI_EVENT_CASE(name, value, ...)                     \
    case UIEventStringType::name:                           \
        if constexpr (std::is_same_v<Payload, __VA_ARGS__>) \
            return UIEvent::name;                           \
        break;
        UI_EVENTS(UI_EVENT_CASE)  // NOLINT(bugprone-branch-clone): the cases of other payloads are each a bare break.
#undef UI_EVENT_CASE
    }
    return std::nullopt;
}
