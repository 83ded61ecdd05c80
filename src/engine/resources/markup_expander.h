#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/markup.h"
#include "engine/resources/markup_scope.h"

// Rewrites a prefab's markup until only plain elements are left: it puts in the templates of the kit (Kit/*.xml) and
// of the file itself, includes, repeats, conditions and "${...}". docs/engine.md describes them.
class MarkupExpander {
public:
    MarkupExpander();

    std::optional<Markup> Expand(const Markup& root);

private:
    using Elements = std::vector<Markup>;

    struct Context {
        const MarkupScope& Scope;
        Elements* SlotContent;  // The children given to the template being expanded, until a slot takes them.
    };

    bool Declare(const Markup& element);
    void ExpandInto(Elements& out, const Markup& source, const Context& context);
    void ExpandChildrenInto(Elements& out, const Markup& source, const Context& context);
    void Repeat(Elements& out, Markup& repeat, const Markup& source, const Context& context);
    void Include(Elements& out, Markup& use);
    void UseTemplate(Elements& out, Markup& use, const Markup& definition);
    void Merge(Elements& out, Markup& use, const std::string& name, const Markup& body, const MarkupScope& scope);
    bool IsBeingExpanded(const std::string& name) const;

    std::vector<std::shared_ptr<struct MarkupFile>> m_Files;  // Keeps the definitions alive.
    std::map<std::string, const Markup*> m_Templates;
    MarkupScope m_Constants;
    std::vector<std::string> m_Expanding;
};
