/*
 * Turns XML into a tree of Markup that owns its strings and remembers the file and line of each
 * element and attribute. Parse builds the tree through Converter, after which the parser's
 * document is dropped. Readers then mark what they use, through Take for attributes and
 * TakeChildren for elements. ReportUnread relies on those marks, so it has to run after all
 * reading is done.
 */
#include "engine/resources/markup.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/log.h"
#include "engine/resources/resources.h"

namespace {

// Converts a parsed document, giving each element and attribute its line.
class Converter {
public:
    Converter(std::string_view xml, std::string fileName)
        : m_File(std::make_shared<const std::string>(std::move(fileName))) {
        // The search runs forward, so the offsets are in ascending order, as the binary search in
        // PlaceAt needs.
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            m_LineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    MarkupPlace PlaceAt(ptrdiff_t offset) const {
        return {m_File, static_cast<int>(std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin()) + 1};
    }

    Markup Convert(pugi::xml_node node) const {
        Markup element;
        element.Tag = node.name();
        element.Text = node.child_value();
        element.Place = PlaceAt(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Names stay where they were in the parser's copy of the text.
            const MarkupPlace place = PlaceAt(node.offset_debug() + (attribute.name() - node.name()));
            // The parser accepts a repeated attribute. It is reported here, and Set then lets the
            // last value win.
            if (element.Has(attribute.name()))
                place.Report(fmt::format("<{}> has {} twice", element.Tag, attribute.name()));
            element.Set({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.Children.push_back(Convert(child));
        return element;
    }

private:
    std::shared_ptr<const std::string> m_File;
    std::vector<ptrdiff_t> m_LineEnds;
};

}  // namespace

void MarkupPlace::Report(std::string_view cause) const {
    ContentError("{}:{}: {}", File ? *File : "?", Line, cause);
}

std::optional<Markup> Markup::Parse(std::string_view xml, std::string fileName) {
    const Converter converter(xml, std::move(fileName));
    pugi::xml_document document;
    // Naming the encoding keeps the parser from guessing and converting it, so its offsets fit the
    // line ends counted in `xml`.
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result) {
        converter.PlaceAt(result.offset).Report(result.description());
        return std::nullopt;
    }
    // A second root is reported, but the first is still converted and returned.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        converter.PlaceAt(second.offset_debug()).Report("there can be only one root element");
    return converter.Convert(document.document_element());
}

std::optional<Markup> Markup::Parse(const ResourceFile& file) {
    return Parse(file.ReadText(), file.Path + file.File.extension().string());
}

bool Markup::Has(std::string_view name) const {
    return std::ranges::find(Attributes, name, &Attribute::Name) != Attributes.end();
}

// The pointers lead into `Children` and hold until that list changes.
std::vector<Markup*> Markup::TakeChildren(std::string_view tag) {
    std::vector<Markup*> taken;
    for (Markup& child : Children) {
        if (child.Tag == tag) {
            child.WasRead = true;
            taken.push_back(&child);
        }
    }
    return taken;
}

void Markup::Report(std::string_view cause) const {
    Place.Report(fmt::format("<{}> {}", Tag, cause));
}

// An unread child gets a single report and is not searched further, so one unknown element does
// not bring a report for each thing inside it.
void Markup::ReportUnread() const {
    for (const Attribute& attribute : Attributes)
        if (!attribute.WasRead)
            attribute.Place.Report(fmt::format("<{}> has no attribute {}", Tag, attribute.Name));
    for (const Markup& child : Children) {
        if (child.WasRead)
            child.ReportUnread();
        else
            child.Report(fmt::format("is not known inside <{}>", Tag));
    }
}

void Markup::Set(Attribute attribute) {
    // Removing the old entry first keeps names unique; the replacement goes to the end of the
    // list.
    Extract(attribute.Name);
    Attributes.push_back(std::move(attribute));
}

void Markup::SetDefault(std::string_view name, std::string value) {
    if (!Has(name))
        Attributes.push_back({std::string(name), std::move(value), Place, true});
}

std::optional<Markup::Attribute> Markup::Extract(std::string_view name) {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end())
        return std::nullopt;
    // Moved out before the erase, which shifts later attributes into its place.
    Attribute attribute = std::move(*found);
    Attributes.erase(found);
    return attribute;
}

const Markup::Attribute* Markup::Take(std::string_view name) {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end())
        return nullptr;
    // Marked before the value is parsed, so a bad value is not reported a second time as an
    // unknown attribute.
    found->WasRead = true;
    return &*found;
}

void Markup::ReportBadValue(const Attribute& attribute, std::string_view allowed) const {
    // The list of allowed words comes from Choice; Read passes none, and the hint is then left
    // out.
    attribute.Place.Report(fmt::format("<{}> has a bad value in {}=\"{}\"{}{}", Tag, attribute.Name, attribute.Value,
                                       allowed.empty() ? "" : "; it takes ", allowed));
}
