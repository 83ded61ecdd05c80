#include "engine/resources/prefab_builder.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/scene/bindings.h"

namespace {

std::map<std::string, BuildElement, std::less<>>& Words(PrefabWord::Kind kind) {
    static std::array<std::map<std::string, BuildElement, std::less<>>, 3> words;
    return words[kind];
}

BuildElement FindWord(PrefabWord::Kind kind, std::string_view word) {
    const auto found = Words(kind).find(word);
    return found == Words(kind).end() ? nullptr : found->second;
}

const PrefabWord plainNode(PrefabWord::NodeTag, "Node", [](Node&, Markup&, PrefabBuilder&) {});

// One number for all axes, or x and y, or all three.
struct Scaling {
    Vec3 Value{1};
};

bool ParseValue(std::string_view text, Scaling& scaling) {
    std::vector<f32> numbers;
    if (!::ParseValue(text, numbers) || numbers.empty() || numbers.size() > 3)
        return false;
    numbers.resize(3, numbers.size() == 1 ? numbers[0] : 1);
    scaling.Value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

void ReadCommonAttributes(Node& node, Markup& element) {
    node.SetPosition(element.Get("at", Vec3(0)));
    node.SetScale(element.Get("scale", Scaling()).Value);
    node.SetEuler(element.Get("rotation", Vec3(0)) + Vec3(0, 0, element.Get("angle", 0.0f)));
    node.SetActive(element.Get("active", true));
    node.SetLayer(element.Choice("layer", Layer::Inherit,
                                 {{"world", Layer::World},
                                  {"ui", Layer::Ui},
                                  {"fish", Layer::Fish},
                                  {"background", Layer::Background},
                                  {"preview", Layer::Preview}}));
}

Component* AttachScript(Node& node, std::string_view name, const Markup& element) {
    if (const ScriptClass::Attach attach = ScriptClass::Find(name))
        return &attach(node);
    element.Report(fmt::format("names the script {}, which has no REGISTER_SCRIPT", name));
    return nullptr;
}

std::vector<std::string> ReadNames(Markup& element, std::string_view attribute) {
    return element.Get<std::vector<std::string>>(attribute, {});
}

}  // namespace

PrefabWord::PrefabWord(Kind kind, std::string_view word, BuildElement build) {
    Words(kind)[std::string(word)] = build;
}

Node* PrefabBuilder::Build(Markup& root) {
    const BuildElement build = FindWord(PrefabWord::NodeTag, root.Tag);
    if (!build) {
        root.Report("is not a known kind of node");
        return nullptr;
    }
    PrefabBuilder builder;
    builder.BuildNode(root, build, nullptr);
    for (size_t i = 0; i < builder.m_Later.size(); ++i)
        std::exchange(builder.m_Later[i], {})();
    root.ReportUnread();
    return builder.m_Root;
}

Node& PrefabBuilder::BuildNode(Markup& element, BuildElement build, Node* parent) {
    Node& node = *new Node(element.Get("name", element.Tag), parent, true);
    if (!parent)
        m_Root = &node;
    element.WasRead = true;
    ReadCommonAttributes(node, element);
    build(node, element, *this);
    for (size_t i = 0; i < element.Attributes.size(); ++i)
        if (!element.Attributes[i].WasRead)
            if (const BuildElement apply = FindWord(PrefabWord::Attribute, element.Attributes[i].Name))
                apply(node, element, *this);
    for (const std::string& field : ReadNames(element, "bind"))
        Later([this, &node, &element, field] { BindNode(node, element, field); });

    BuildChildren(node, element);
    for (const std::string& script : ReadNames(element, "script"))
        AttachScript(node, script, element);
    for (Markup* script : element.TakeChildren("Script"))
        BuildScript(node, *script);
    return node;
}

void PrefabBuilder::BuildChildren(Node& node, Markup& element) {
    for (Markup& child : element.Children) {
        if (child.WasRead)
            continue;
        if (const BuildElement build = FindWord(PrefabWord::NodeTag, child.Tag)) {
            BuildNode(child, build, &node);
        } else if (const BuildElement add = FindWord(PrefabWord::ComponentTag, child.Tag)) {
            child.WasRead = true;
            add(node, child, *this);
        }
    }
}

void PrefabBuilder::BuildScript(Node& node, Markup& element) {
    Component* script = AttachScript(node, element.Require("class"), element);
    if (!script)
        return;
    script->SetEnabled(element.Get("enabled", true));
    const Bindings bindings(*script);
    for (const Bindings::BoundField& field : bindings.Fields()) {
        const auto text = element.TryGet<std::string>(field.Name);
        if (!text)
            continue;
        if (field.Type->SetFromText) {
            if (!field.Type->SetFromText(field.Address, *text))
                element.Report(fmt::format("has a bad value in {}=\"{}\"", field.Name, *text));
            continue;
        }
        Later([this, &node, &element, field, path = *text] {
            const Ref<Node> target = Resolve(node, path, element);
            if (target && !field.Type->SetFromNode(field.Address, *target.Get()))
                element.Report(fmt::format("finds the wrong kind of node for {}", field.Name));
        });
    }
}

void PrefabBuilder::BindNode(Node& node, const Markup& element, std::string_view name) {
    for (const Node* above = &node; above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            const Bindings bindings(*component);
            if (const Bindings::BoundField* field = bindings.FindField(name)) {
                if (!field->Type->SetFromNode || !field->Type->SetFromNode(field->Address, node))
                    element.Report(fmt::format("is the wrong kind of node for {}", name));
                return;
            }
        }
    }
    element.Report(fmt::format("binds to {}, but no script above it has that field", name));
}

Ref<Node> PrefabBuilder::Resolve(Node& from, std::string_view path, const Markup& element) const {
    Node* start = &from;
    std::string_view rest = path;
    if (rest.starts_with('/')) {
        start = m_Root;
        rest.remove_prefix(1);
    }
    for (; start && (rest == ".." || rest.starts_with("../")); start = start->Parent())
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
    const Ref<Node> found = start ? start->TryFind(rest) : Ref<Node>();
    if (!found)
        element.Report(fmt::format("finds no node at \"{}\"", path));
    return found;
}
