#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/scene/node.h"

// A tree of nodes described in XML (docs/engine.md has the format), from which windows, effects and fish are copied.
class Prefab {
public:
    static constexpr std::array Extensions{".xml"};
    static std::shared_ptr<Prefab> Load(const ResourceFile& file);
    // The name stands for the file in messages, and names the root unless the XML does.
    static std::shared_ptr<Prefab> Parse(std::string_view xml, const std::string& name = "Prefab");

    explicit Prefab(Node& root) : m_Root(&root) {}
    Prefab(const Prefab&) = delete;
    ~Prefab();

    Ref<Node> Instantiate(Ref<Node> parent = {}) const { return m_Root->Clone(parent); }
    // The pattern itself. It is in no scene and its hooks never run, but any part of it can be cloned.
    const Node& Root() const { return *m_Root; }

private:
    Node* m_Root;
};

// Loads and copies in one step. Empty, with a content error, when there is no such prefab.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {});
