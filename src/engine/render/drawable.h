// A component that is seen, or that changes how the nodes below it are seen.
#pragma once

#include <functional>

#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

class DrawList;

class Drawable : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // Runs first, for every enabled drawable of a node; the changes hold for the node and all below it.
    virtual void ShapeBranch(DrawState& state) const { state.order.depth += Depth; }
    // Adds the shapes, in the node's own units. Runs only when a frame is really drawn: keep game state out of it.
    virtual void Draw(DrawList& /*list*/) {}

    // Lifts the node and all below it over those of lower depth in the same panel.
    int Depth = 0;
};

// Tints, fades or reorders its node and all below it.
class DrawGroup : public Drawable {
public:
    void ShapeBranch(DrawState& state) const override;

    Color Tint;
    std::optional<int> Queue;
};

// Moves a node and all below it to one of the `DrawQueue`s.
void SetDrawQueue(Node& node, int queue);

// Calls `visit` for the active nodes from `root` down, in tree order, with the state that each is drawn in. Of two
// nodes under the pointer, the one with the greater `order` is on top.
void VisitDrawn(Node& root, const std::function<void(Node&, const DrawState&)>& visit);
