// The bubble that shows a seat's line of the table chat for five seconds: runs of text and small pictures, wrapped.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class ChatBubble {
public:
    void Init(Ref<Node> bubble) { mChatsObject = bubble; }

    // Dropped while another line is showing.
    void ShowChats(std::string_view text);
    void SecondsCloseChat();
    void Update(f32 delta);

private:
    Ref<Node> mChatsObject;
    f32 mShowTime = 0;
};
