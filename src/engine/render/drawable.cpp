/*
 * Folds each node's enabled drawables into the draw state handed down the tree, and lists them for
 * the walk.
 */
#include "engine/render/drawable.h"

#include "engine/render/scene_walk.h"

void DrawGroup::ShapeBranch(DrawState& state) const {
    Drawable::ShapeBranch(state);
    state.tint = state.tint * Tint;
    // An unset Queue keeps the inherited one, so the innermost group that sets it wins.
    state.order.queue = Queue.value_or(state.order.queue);
}

void SetDrawQueue(Node& node, int queue) {
    node.GetOrAdd<DrawGroup>().Queue = queue;
}

void SceneWalk::Shape(const Node& node, DrawState& state) {
    // The list is reused, so it holds only the drawables of the node shaped last.
    m_Drawables.clear();
    for (const auto& component : node.Components()) {
        if (auto* drawable = component->IsEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr) {
            drawable->ShapeBranch(state);
            m_Drawables.push_back(drawable);
        }
    }
}

void VisitDrawn(Node& root, const std::function<void(Node&, const DrawState&)>& visit) {
    SceneWalk walk;
    auto visitNode = [&](Node& node, const DrawState& state, std::span<Drawable* const>) { visit(node, state); };
    walk.Walk(root, walk.Inherited(root), visitNode);
}
