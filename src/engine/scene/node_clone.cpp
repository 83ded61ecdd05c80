/*
 * Clones a tree in two passes. The first builds dormant nodes and components, so no hooks run, and
 * records each original with its copy in a map. The second carries the bound fields over and uses
 * the map to translate references. Clone then attaches the result to a dormant parent as it is, or
 * wakes it.
 */
#include <algorithm>

#include "base/log.h"
#include "engine/scene/bindings.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

// Copies a tree into dormant nodes, and then points the copy's references at the copy.
class Cloner {
public:
    Node& Copy(const Node& source) {
        Node& copy = CopyNode(source, nullptr);
        // CopyOf searches by halves and needs the pairs sorted. Fields wait until all copies
        // exist, because a component may refer to a node that comes later in the tree.
        std::ranges::sort(m_Map.m_Copies);
        for (const auto& [original, component] : m_Components)
            CarryOver(*original, *component);
        return copy;
    }

private:
    Node& CopyNode(const Node& source, Node* parent) {
        Node& copy = *new Node(source.m_Name, parent, true);
        copy.m_Position = source.m_Position;
        copy.m_Rotation = source.m_Rotation;
        copy.m_Scale = source.m_Scale;
        copy.m_Layer = source.m_Layer;
        copy.m_Active = source.m_Active;
        m_Map.m_Copies.emplace_back(&source, &copy);
        for (const auto& component : source.m_Components)
            CopyComponent(*component, copy);
        for (const Node* child : source.m_Children)
            CopyNode(*child, &copy);
        return copy;
    }

    void CopyComponent(Component& source, Node& node) {
        // A component that cannot be cloned is logged and left out; the rest of the tree is still
        // copied.
        std::unique_ptr<Component> copy = source.m_MakeClone(source);
        if (!copy) {
            LogError("A component of {} has no default constructor and cannot be cloned", source.GetNode().Path());
            return;
        }
        copy->m_MakeClone = source.m_MakeClone;
        copy->m_Enabled = source.m_Enabled;
        m_Map.m_Copies.emplace_back(&source, copy.get());
        m_Components.emplace_back(&source, copy.get());
        node.Adopt(std::move(copy));
    }

    void CarryOver(Component& source, Component& copy) const {
        const Bindings from(source);
        const Bindings to(copy);
        // Matches fields by name and passes over those that the original does not have.
        for (const Bindings::BoundField& field : to.Fields())
            if (const Bindings::BoundField* original = from.FindField(field.Name))
                field.Type->Copy(field.Address, original->Address, m_Map);
        copy.OnCloned(m_Map);
    }

    CloneMap m_Map;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

// Null for anything outside the cloned tree.
Referable* CloneMap::CopyOf(const Referable* source) const {
    const auto found = std::ranges::lower_bound(m_Copies, source, {}, &decltype(m_Copies)::value_type::first);
    return found != m_Copies.end() && found->first == source ? found->second : nullptr;
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
    Node& copy = Cloner().Copy(*this);
    // Taken before Wake, whose hooks may destroy the copy; the handle is then empty rather than
    // dangling.
    const Ref<Node> handle = &copy;
    if (parent && parent->m_Dormant)
        copy.AttachTo(parent.Get());
    else
        copy.Wake(parent.Get());
    return handle;
}
