// The numbers in which the two chats' layouts differ, in the units of the chat area's reference widget.
#include "social/chat/room_send_msg_wnd_ui.h"
#include "social/chat/send_msg_wnd_ui.h"

// clang-format off
const ChatLayoutStyle SendMsgWndUI::Layout{
    .TimePosition = {275, 50},
    .AvatarPosition = {3.3f, 3.6f},
    .OwnHeadShift = {-30, 0},
    .OwnName = {-4.8f, 75},
    .OwnBubbleShift = {-35, 12},
    .OtherHead = Vec2(-13, -53),
    .OtherName = {88, 77},
    .OtherBubble = Vec2(75, 2),
    .OwnLabel = {-50, 10},
    .OtherLabel = {10, 10},
    .OwnPicture = {-50, 8},
    .OtherPicture = {10, 4},
    .RowHeight = 50,
    .BubbleMargin = 30,
    .BubbleReduction = 0,
    .VoiceOnEveryLine = false,
    .AlignOffset = 30,
    .AlignOwn = 20,
    .AlignOther = -20,
    .RowShift = 0,
    .LineGap = 66,
    .FirstScrollSetsBar = false,
};
// clang-format on

// clang-format off
const ChatLayoutStyle RoomSendMsgWndUI::Layout{
    .TimePosition = {225, 42},
    .AvatarPosition = {2, 2},
    .OwnHeadShift = {0, 0},
    .OwnName = {-4, 73},
    .OwnBubbleShift = {0, 0},
    .OtherHead = std::nullopt,
    .OtherName = {86, 73},
    .OtherBubble = std::nullopt,
    .OwnLabel = {-15, 4},
    .OtherLabel = {15, 4},
    .OwnPicture = {-15, 0},
    .OtherPicture = {15, 0},
    .RowHeight = 60,
    .BubbleMargin = 50,
    .BubbleReduction = 10,
    .VoiceOnEveryLine = true,
    .AlignOffset = 0,
    .AlignOwn = 10,
    .AlignOther = 10,
    .RowShift = -5,
    .LineGap = 60,
    .FirstScrollSetsBar = true,
};
// clang-format on
