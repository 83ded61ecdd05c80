// What the player sees of a chat's lines: whether a line is drawn whole inside the chat area.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "social/chat/chat_info.h"
#include "ui/widgets/widget.h"

// All that a line draws, in world units: its head, name, time, bubble, runs and pictures.
inline Rect DrawnPart(const Node& node) {
    std::optional<Rect> all;
    for (const Node* child : node.ChildSpan()) {
        if (!child->IsActive())
            continue;
        if (const Ref<Widget> widget = child->Get<Widget>(); widget && !widget->LocalRect().IsEmpty())
            all = all ? all->Union(widget->WorldRect()) : widget->WorldRect();
        const Rect inner = DrawnPart(*child);
        if (!inner.IsEmpty())
            all = all ? all->Union(inner) : inner;
    }
    return all.value_or(Rect());
}

// Whether the line lies whole inside the chat area at "Friends/ChatsView" of the window, up to a hundredth of a unit.
inline bool LiesInView(const ChatLine& line, const Node& window) {
    const Rect view = window.Find<Widget>("Friends/ChatsView")->WorldRect();
    const Rect drawn = DrawnPart(*line->m_ChatsObject);
    constexpr f32 slack = 0.01f / 360;
    return drawn.Min().y >= view.Min().y - slack && drawn.Max().y <= view.Max().y + slack &&
           drawn.Min().x >= view.Min().x - slack && drawn.Max().x <= view.Max().x + slack;
}
