#include "engine/resources/markup_expander.h"

#include <algorithm>

#include "base/text.h"
#include "engine/resources/resources.h"

struct MarkupFile {
    static constexpr std::array Extensions{".xml"};
    static std::shared_ptr<MarkupFile> Load(const ResourceFile& file) {
        auto root = Markup::Parse(file);
        return root ? std::make_shared<MarkupFile>(MarkupFile{std::move(*root)}) : nullptr;
    }

    Markup Root;
};

namespace {

std::string ValueOf(const Markup& element, std::string_view name, const std::string& fallback = {}) {
    const auto found = std::ranges::find(element.Attributes, name, &Markup::Attribute::Name);
    return found == element.Attributes.end() ? fallback : found->Value;
}

// The element with its values put in, and without its children.
Markup Substituted(const Markup& source, const MarkupScope& scope) {
    Markup element{.Tag = source.Tag, .Text = scope.Substitute(source.Text, source.Place), .Place = source.Place};
    for (const Markup::Attribute& attribute : source.Attributes)
        if (auto substituted = scope.Substitute(attribute))
            element.Attributes.push_back(std::move(*substituted));
    return element;
}

bool IsTrue(const std::optional<Markup::Attribute>& condition) {
    return condition && !condition->Value.empty() && condition->Value != "false" && condition->Value != "0";
}

// An empty parameter has already taken the attribute away, so only the source shows that there was a condition.
bool PassesConditions(Markup& element, const Markup& source) {
    const bool wanted = IsTrue(element.Extract("if")) || !source.Has("if");
    return !IsTrue(element.Extract("unless")) && wanted;
}

// Moves the matching elements out of the list.
template <class Predicate>
std::vector<Markup> TakeOut(std::vector<Markup>& elements, Predicate matches) {
    const auto taken = std::ranges::stable_partition(elements, std::not_fn(matches));
    std::vector<Markup> result(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    elements.erase(taken.begin(), taken.end());
    return result;
}

void FillSlot(std::vector<Markup>& out, const std::string& slot, std::vector<Markup>& content) {
    for (Markup& element : TakeOut(content, [&](const Markup& given) { return ValueOf(given, "slot") == slot; })) {
        element.Extract("slot");
        out.push_back(std::move(element));
    }
}

Markup* FindPart(Markup& element, std::string_view path) {
    if (path.empty())
        return &element;
    const size_t slash = path.find('/');
    for (Markup& child : element.Children)
        if (ValueOf(child, "name", child.Tag) == path.substr(0, slash))
            return FindPart(child, slash == path.npos ? "" : path.substr(slash + 1));
    return nullptr;
}

void Overlay(Markup& target, Markup& changes) {
    for (Markup::Attribute& attribute : changes.Attributes)
        target.Set(std::move(attribute));
    std::ranges::move(changes.Children, std::back_inserter(target.Children));
    if (!changes.Text.empty())
        target.Text = changes.Text;
}

void ApplySet(Markup& root, Markup& set) {
    const std::string path = set.Require("path");
    set.Extract("path");
    if (Markup* part = FindPart(root, path))
        Overlay(*part, set);
    else
        set.Report("finds no part \"" + path + "\"");
}

}  // namespace

MarkupExpander::MarkupExpander() {
    for (const ResourceFile& file : Resources::List("Kit", ".xml")) {
        const auto kit = m_Files.emplace_back(Resources::Load<MarkupFile>(file.Path));
        if (!kit || kit->Root.Tag != "Kit")
            continue;
        for (const Markup& element : kit->Root.Children)
            if (!Declare(element))
                element.Report("is not known inside <Kit>");
    }
}

std::optional<Markup> MarkupExpander::Expand(const Markup& root) {
    Elements out;
    ExpandInto(out, root, {m_Constants, nullptr});
    if (out.size() == 1)
        return std::move(out.front());
    root.Report("must give exactly one node");
    return std::nullopt;
}

bool MarkupExpander::Declare(const Markup& element) {
    if (element.Tag == "Constants") {
        for (const Markup::Attribute& constant : element.Attributes)
            m_Constants.Define({constant.Name, m_Constants.Substitute(constant.Value, constant.Place), constant.Place});
        return true;
    }
    if (element.Tag != "Template")
        return false;
    if (!element.Has("name") || element.Children.size() != 1)
        element.Report("needs a name and exactly one element inside");
    else if (m_Templates.try_emplace(ValueOf(element, "name"), &element).first->second != &element)
        element.Report("has a name that is already taken");
    return true;
}

void MarkupExpander::ExpandInto(Elements& out, const Markup& source, const Context& context) {
    if (Declare(source))
        return;
    Markup element = Substituted(source, context.Scope);
    if (!PassesConditions(element, source))
        return;
    if (element.Tag == "Repeat")
        return Repeat(out, element, source, context);
    if (element.Tag == "Slot" && context.SlotContent)
        return FillSlot(out, ValueOf(element, "name"), *context.SlotContent);

    ExpandChildrenInto(element.Children, source, context);
    // Inside a template its own name means the built-in element, so the kit can dress up <Button>.
    const auto definition = m_Templates.find(element.Tag);
    if (definition != m_Templates.end() && !IsBeingExpanded(element.Tag))
        UseTemplate(out, element, *definition->second);
    else if (element.Tag == "Include")
        Include(out, element);
    else
        out.push_back(std::move(element));
}

void MarkupExpander::ExpandChildrenInto(Elements& out, const Markup& source, const Context& context) {
    for (const Markup& child : source.Children)
        ExpandInto(out, child, context);
}

void MarkupExpander::Repeat(Elements& out, Markup& repeat, const Markup& source, const Context& context) {
    const auto items = repeat.Get<std::vector<std::string>>("each", {});
    const int count = repeat.Has("each") ? static_cast<int>(items.size()) : repeat.Require<u16>("count");
    const int first = repeat.Get<i16>("from", 0);
    const std::string counter = repeat.Get("counter", "i");
    repeat.ReportUnread();
    for (int i = 0; i < count; ++i) {
        MarkupScope scope(&context.Scope);
        scope.Define({counter, std::to_string(first + i), repeat.Place});
        if (!items.empty())
            scope.Define({"item", items[i], repeat.Place});
        ExpandChildrenInto(out, source, {scope, context.SlotContent});
    }
}

void MarkupExpander::Include(Elements& out, Markup& use) {
    const std::string path = use.Require("path");
    use.Extract("path");
    const auto file = m_Files.emplace_back(Resources::TryLoad<MarkupFile>(path));
    if (!file || IsBeingExpanded(ToLower(path)))
        return use.Report(file ? "includes itself" : "finds no prefab \"" + path + "\"");
    if (!file->Root.Has("name"))
        use.SetDefault("name", path.substr(path.rfind('/') + 1));
    Merge(out, use, ToLower(path), file->Root, m_Constants);
}

void MarkupExpander::UseTemplate(Elements& out, Markup& use, const Markup& definition) {
    MarkupScope scope(&m_Constants);
    for (const Markup::Attribute& parameter : definition.Attributes) {
        if (parameter.Name == "name")
            continue;
        if (auto given = use.Extract(parameter.Name))
            scope.Define(std::move(*given));
        else
            scope.Define({parameter.Name, scope.Substitute(parameter.Value, parameter.Place), parameter.Place});
    }
    const Markup& body = definition.Children.front();
    if (!body.Has("name"))
        use.SetDefault("name", use.Tag);
    Merge(out, use, use.Tag, body, scope);
}

// Expands the body in place of the use, whose children fill the slots and whose attributes go to the body's root.
void MarkupExpander::Merge(Elements& out, Markup& use, const std::string& name, const Markup& body,
                           const MarkupScope& scope) {
    Elements sets = TakeOut(use.Children, [](const Markup& child) { return child.Tag == "Set"; });
    Elements expanded;
    m_Expanding.push_back(name);
    ExpandInto(expanded, body, {scope, &use.Children});
    m_Expanding.pop_back();
    if (expanded.size() != 1)
        return use.Report("must give exactly one element");
    Markup& root = out.emplace_back(std::move(expanded.front()));
    root.Place = use.Place;
    Overlay(root, use);
    for (Markup& set : sets)
        ApplySet(root, set);
}

bool MarkupExpander::IsBeingExpanded(const std::string& name) const {
    return std::ranges::find(m_Expanding, name) != m_Expanding.end();
}
