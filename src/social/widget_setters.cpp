/*
 * Null-tolerant setters for labels, sprites, nodes and grids: an unset reference makes the call do
 * nothing.
 */
#include "social/widget_setters.h"

#include "base/text.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace SocialWidgets {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void SetText(const Ref<Label>& label, const std::string& text, std::size_t length) {
    // The dots come on top of the limit: with length 5, "abcdefg" becomes "abcde...", while
    // "abcde" stays whole. A character outside the basic plane counts as two units.
    SetText(label, Utf16Length(text) > length ? Utf16Left(text, length) + "..." : text);
}

void SetSprite(const Ref<Sprite>& sprite, std::string_view name) {
    if (sprite)
        sprite->SetSprite(name);
}

void Activate(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

void ArrangeGrid(const Ref<Node>& grid) {
    if (!grid)
        return;
    grid->SetActive(true);
    // A node without a Grid is merely shown.
    if (const auto arranged = grid->Get<Grid>())
        arranged->Arrange();
}

}  // namespace SocialWidgets
