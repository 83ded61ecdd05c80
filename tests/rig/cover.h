// What a window laid over part of another does to that one's words: it must hide each of them whole or leave it whole,
// or the player reads half a line round its edge.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

// The rectangle round what a node draws, itself and all below it, in world units.
inline Rect Drawn(const Ref<Node>& node) {
    const Rect below = TransformRect(node->WorldMatrix(), BoundsOfChildren(*node).value_or(Rect{}));
    const Ref<Widget> own = node->Get<Widget>();
    return !own ? below : below.IsEmpty() ? own->WorldRect() : below.Union(own->WorldRect());
}

// A box round a label's words as they are laid out, centred in the label; in world units, as its WorldRect.
inline Rect WordsOf(const Label& label) {
    const Rect box = label.WorldRect();
    const Vec2 local = label.Size();
    const Vec2 scale{local.x > 0 ? box.width / local.x : 0, local.y > 0 ? box.height / local.y : 0};
    return Rect::Centered(box.Center(), glm::min(label.TextSize(), local) * scale);
}

// The words shown under `behind` that the edge of what covers it runs across: the rectangles of a window's frame and
// title, say, in world units. A word that one of them hides whole is not cut.
inline std::vector<std::string> WordsCutBy(const std::vector<Rect>& covers, const Node& behind) {
    std::vector<std::string> cut;
    behind.Visit([&](Node& node) {
        const Ref<Label> label = node.Get<Label>();
        if (!label || !node.IsActiveInTree() || label->ShownText().empty())
            return;
        const Rect words = WordsOf(*label);
        const auto overlaps = [&](const Rect& cover) { return cover.Overlaps(words); };
        const auto hides = [&](const Rect& cover) { return cover.Contains(words); };
        if (std::ranges::any_of(covers, overlaps) && std::ranges::none_of(covers, hides))
            cut.push_back(label->ShownText());
    });
    return cut;
}
