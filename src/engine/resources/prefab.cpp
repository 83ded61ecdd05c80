#include "engine/resources/prefab.h"

#include "engine/resources/markup_expander.h"
#include "engine/resources/prefab_builder.h"

std::shared_ptr<Prefab> Prefab::Load(const ResourceFile& file) {
    return Parse(file.ReadText(), file.Path);
}

std::shared_ptr<Prefab> Prefab::Parse(std::string_view xml, const std::string& name) {
    std::optional<Markup> source = Markup::Parse(xml, name + ".xml");
    if (!source)
        return nullptr;
    source->SetDefault("name", name.substr(name.rfind('/') + 1));
    std::optional<Markup> expanded = MarkupExpander().Expand(*source);
    Node* root = expanded ? PrefabBuilder::Build(*expanded) : nullptr;
    return root ? std::make_shared<Prefab>(*root) : nullptr;
}

Prefab::~Prefab() {
    delete m_Root;
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    const auto prefab = Resources::Load<Prefab>(path);
    return prefab ? prefab->Instantiate(parent) : Ref<Node>();
}
