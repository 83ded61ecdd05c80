// What the social windows do to a widget that a layout may lack: nothing, rather than an error in the middle of a
// fill.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Label;
class Sprite;

namespace SocialWidgets {

void SetText(const Ref<Label>& label, const std::string& text);
// The text cut to its first `length` UTF-16 units and "...", where it is longer.
void SetText(const Ref<Label>& label, const std::string& text, std::size_t length);
void SetSprite(const Ref<Sprite>& sprite, std::string_view name);
void Activate(const Ref<Node>& node, bool active);
// Shows or hides the node of a widget.
template <class Widget>
void Activate(const Ref<Widget>& widget, bool active) {
    if (widget)
        widget->GetNode().SetActive(active);
}
// Shows the grid and lays its rows out again.
void ArrangeGrid(const Ref<Node>& grid);

}  // namespace SocialWidgets
