#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/markup.h"
#include "engine/scene/node.h"

class PrefabBuilder;

// Reads an element's attributes and adds components, or inner nodes (Node::Create), to the node. The node is part of
// a prefab, so no hook runs: whatever is set here must survive cloning.
using BuildElement = void (*)(Node& node, Markup& element, PrefabBuilder& builder);

// Teaches prefabs a word. Define one as a static object beside the class that it builds, or call it from a function:
//
//   static const PrefabWord label(PrefabWord::NodeTag, "Label", BuildLabel);
class PrefabWord {
public:
    enum Kind {
        NodeTag,       // <Label .../> makes a node, with name, at, scale and the other common attributes.
        ComponentTag,  // <AlphaTween .../> adds to the node that it stands in.
        Attribute,     // click="..." is allowed on every node; runs after the tag's builder unless that has read it.
    };

    PrefabWord(Kind kind, std::string_view word, BuildElement build);
};

// Turns expanded markup into the dormant nodes of a Prefab. A node is built in this order: common attributes, its
// tag's builder, other attributes, children, scripts.
class PrefabBuilder {
public:
    // Null, with a content error, when the element is not a node.
    static Node* Build(Markup& root);

    // Runs when the whole tree stands: for builders that need their children or other nodes. Elements are still there.
    void Later(std::function<void()> step) { m_Later.push_back(std::move(step)); }
    // The node that a path names, seen from `from`: ".." is the parent, a leading "/" the prefab's root. Reports a
    // miss at the element. Call it from Later.
    Ref<Node> Resolve(Node& from, std::string_view path, const Markup& element) const;

private:
    Node& BuildNode(Markup& element, BuildElement build, Node* parent);
    void BuildChildren(Node& node, Markup& element);
    void BuildScript(Node& node, Markup& element);
    void BindNode(Node& node, const Markup& element, std::string_view field);

    Node* m_Root = nullptr;
    std::vector<std::function<void()>> m_Later;
};
