// What a window laid over part of another does to that one's words: it must hide each of them whole or leave it whole,
// or the player reads half a line round its edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/image.h"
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

// How much the pixels of one column of the screen's middle half differ from their mean, summed: the words and edges on
// that column, as far as they can still be told apart. `across` is the column's place, from 0 at the left to 1 at the
// right. A shade that hides what lies behind it brings this to nothing there.
inline f32 ColumnContrast(const Image& screen, f32 across) {
    std::vector<f32> shades;
    const int x = std::clamp(static_cast<int>(static_cast<f32>(screen.Width()) * across), 0, screen.Width() - 1);
    for (int y = screen.Height() / 4; y < screen.Height() * 3 / 4; y += 4) {
        const Color pixel = screen.Pixel(x, y);
        shades.push_back(pixel.r + pixel.g + pixel.b);
    }
    const f32 mean = std::accumulate(shades.begin(), shades.end(), 0.0f) / static_cast<f32>(shades.size());
    return std::accumulate(shades.begin(), shades.end(), 0.0f,
                           [mean](f32 sum, f32 shade) { return sum + std::abs(shade - mean); });
}
