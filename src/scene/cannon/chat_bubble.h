// The bubble that shows a seat's line of the table chat for five seconds: runs of text and small pictures, wrapped.
// Its tail points at the speaker's cannon, and it grows away from the cannon, so that the bubbles of the two rows
// never reach each other.
#pragma once

#include <string_view>

#include "core/windows/widget_table.h"
#include "engine/scene/node.h"

class Sprite;

class ChatBubble {
public:
    // Where the bubble grows from its tail: up over a cannon at the bottom of the screen, down under one at the top.
    enum class Grows { Up, Down };

    // A bubble holds at most this many lines; a longer text ends the last one with an ellipsis.
    static constexpr int MaxLines = 4;

    static std::span<const WidgetField<ChatBubble>> DeclaredWidgets();
    void Init(Ref<Node> bubble, Grows grows);

    // Dropped while another line is showing.
    void ShowChats(std::string_view text);
    void SecondsCloseChat();
    void Update(f32 delta);

private:
    Ref<Node> mChatsObject;
    Ref<Sprite> m_Background;
    Ref<Sprite> m_Tail;
    Ref<Node> m_Lines;  // The origin of the text, at the top left corner of the background.
    Grows m_Grows = Grows::Up;
    f32 mShowTime = 0;
};
