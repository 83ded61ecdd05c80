/*
 * Turns the theme's styles into sets of attributes and fills them into elements as defaults. Each
 * style is merged with its base while loading, so ApplyStyle needs a single lookup and never
 * follows a chain.
 */
#include "ui/layout/theme.h"

#include <map>

#include "base/containers.h"
#include "engine/resources/markup.h"
#include "engine/resources/resources.h"

namespace {

struct Theme {
    static constexpr std::array Extensions{".xml"};

    // A style takes what it does not set from its base, which must stand before it.
    static std::shared_ptr<Theme> Load(const ResourceFile& file) {
        // A document that does not parse gives an empty theme, so elements that name a style then
        // report it as unknown.
        auto theme = std::make_shared<Theme>();
        std::optional<Markup> document = Markup::Parse(file);
        if (!document)
            return theme;
        for (Markup* style : document->TakeChildren("Style")) {
            const std::string name = style->Require("name");
            // The style is not stored yet, so one that names itself or a later style as its base
            // is reported and takes nothing from it.
            theme->Apply(style->Get("base"), *style);
            // Left in, these two would be handed on as defaults to the elements and styles that
            // use this one.
            style->Extract("name");
            style->Extract("base");
            theme->Styles[name] = style->Attributes;
        }
        return theme;
    }

    void Apply(const std::string& name, Markup& element) const {
        if (name.empty())
            return;
        const auto* attributes = Find(Styles, name);
        if (!attributes) {
            element.Report("names the style " + name + ", which the theme does not have");
            return;
        }
        for (const Markup::Attribute& attribute : *attributes)
            element.SetDefault(attribute.Name, attribute.Value);
    }

    std::map<std::string, std::vector<Markup::Attribute>> Styles;
};

}  // namespace

void ApplyStyle(Markup& element, const char* defaultStyle) {
    const std::string name = element.Get("style", defaultStyle);
    if (name.empty())
        return;
    if (const auto theme = Resources::Load<Theme>("Theme"))
        theme->Apply(name, element);
}
