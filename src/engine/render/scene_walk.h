// The walk that hands each node the state it inherits. Drawing and hit-testing share it, so they cannot disagree.
#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

class SceneWalk {
public:
    // Calls visit(Node&, const DrawState&, std::span<Drawable* const>) for each active node, with its enabled
    // drawables.
    template <class Visitor>
    void Walk(Node& node, DrawState state, Visitor& visit) {
        if (!node.IsActiveInTree())
            return;
        state.order.sequence = ++m_Sequence;
        Shape(node, state);
        visit(node, state, std::span<Drawable* const>(m_Drawables));
        for (Node* child : node.ChildSpan())
            Walk(*child, state, visit);
    }

    // What the nodes above hand down to this one.
    DrawState Inherited(const Node& node) {
        if (!node.Parent())
            return {};
        DrawState state = Inherited(*node.Parent());
        Shape(*node.Parent(), state);
        return state;
    }

    void Restart() { m_Sequence = 0; }

private:
    void Shape(const Node& node, DrawState& state);

    u32 m_Sequence = 0;
    std::vector<Drawable*> m_Drawables;
};
