// One line of a chat window, as both chats hold it in memory and in their logs. A line is shared between the lists
// that hold it, so dropping it from one never leaves the other with a dangling line.
#pragma once

#include <memory>
#include <string>

#include "base/types.h"
#include "engine/scene/node.h"

struct ChatInfo {
    bool m_IsMySelf = false;  // Sent by the local player, so drawn on the right.
    u32 m_UserID = 0;         // The sender.
    u32 m_FaceID = 0;         // Below the number of built-in heads one of them; else an uploaded picture.
    std::string m_DataTime;   // As shown: "2024/03/07  09:05".
    std::string m_Name;
    std::string m_ChatStr;    // Markers included.
    Ref<Node> m_ChatsObject;  // The line's bubble while it is laid out.
};

using ChatLine = std::shared_ptr<ChatInfo>;
