/*
 * Reads a sheet and cuts each of its symbols out as a picture with an SVG document of its own. A
 * Scope first loads the sheet, then the sheets it uses, then the palette, multiplying elements
 * that have an each attribute and indexing the results by id. CutOut then parses the text of one
 * symbol again, reads its names, size, border and shape, and asks the Scope for the styles and
 * definitions to wrap up with it. Definitions are kept as text, and ids and references are found
 * by searching it, so the search strings must match the way Serialise writes attributes.
 */
#include "tools/baker/pictures/sheet.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* Palette = "palette";
constexpr const char* DefaultScale = "2";
constexpr float LargestSide = 4096;

// A top-level symbol or a child of <defs>, as text.
struct Definition {
    Location origin;
    std::string text;
};

// Every piece of `text` that stands between `opening` and the next `closing`.
std::vector<std::string> Between(const std::string& text, std::string_view opening, char closing) {
    std::vector<std::string> found;
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        // Stepping past the opening also moves the next search on. If the closing is missing, the
        // piece runs to the end of the text.
        at += opening.size();
        found.push_back(text.substr(at, text.find(closing, at) - at));
    }
    return found;
}

// Includes the ids of nested elements, not just the outermost one. The space before id keeps out
// attributes whose names merely end in it.
std::vector<std::string> Ids(const Definition& definition) {
    return Between(definition.text, " id=\"", '"');
}

// Finds plain and xlink: links alike, since both end in the same href, and then the url(#...) form
// used by fills, clips and masks.
std::vector<std::string> References(const Definition& definition) {
    auto ids = Between(definition.text, "href=\"#", '"');
    std::ranges::move(Between(definition.text, "url(#", ')'), std::back_inserter(ids));
    return ids;
}

// each="1..3" gives the rows 1, 2 and 3; each="a b; c d" gives two rows of two values.
std::vector<std::vector<std::string>> Rows(const std::string& each, const Location& where) {
    std::vector<std::vector<std::string>> rows;
    // A space or semicolon means a list, even if one of its values holds two dots.
    if (const size_t dots = each.find(".."); dots != each.npos && each.find_first_of("; ") == each.npos) {
        const float first = where.Number(each.substr(0, dots));
        const float last = where.Number(each.substr(dots + 2));
        // The upper bound keeps the numbers well within what an int holds and a float counts
        // exactly.
        if (first < 0 || first > last || last > 1e6f)
            where.Fail("each=\"" + each + "\" is not a rising range");
        for (int n = static_cast<int>(first); n <= static_cast<int>(last); ++n)
            rows.push_back({std::to_string(n)});
        return rows;
    }
    for (const auto& row : Words(each, ";")) {
        // Rows without values are dropped, so a semicolon at the end does not make an empty copy.
        if (auto values = Words(row); !values.empty())
            rows.push_back(std::move(values));
    }
    return rows;
}

// Fills in the marks {0}, {1} and so on, one copy for each row. As this works on the text, marks
// may stand anywhere, ids included: with each="a b; c d", id="{0}-{1}" becomes a-b and c-d. An
// element without each comes back as it is.
std::vector<Definition> Expand(pugi::xml_node element, const Location& where) {
    const std::string text = Serialise(element);
    if (!element.attribute("each"))
        return {{where, text}};
    std::vector<Definition> copies;
    for (const auto& row : Rows(element.attribute("each").value(), where)) {
        std::string copy = text;
        for (size_t column = 0; column < row.size(); ++column) {
            const std::string mark = "{" + std::to_string(column) + "}";
            // The search goes on after the inserted value; otherwise a value that contains the
            // mark itself would be replaced for ever.
            for (size_t at = copy.find(mark); at != copy.npos; at = copy.find(mark, at + row[column].size()))
                copy.replace(at, mark.size(), row[column]);
        }
        copies.push_back({where, std::move(copy)});
    }
    return copies;
}

// All that one sheet can refer to. Its own ids hide those of the sheets it uses, which hide the palette's.
class Scope {
public:
    Scope(const fs::path& artFolder, const std::string& name) : m_ArtFolder(artFolder) {
        // The order of loading decides which id hides which, as the first one indexed is kept. The
        // palette is optional, and its symbols can be referred to but do not become pictures of
        // this sheet.
        m_Symbols = Load(name);
        if (fs::exists(File(Palette)))
            Load(Palette);
    }

    const std::vector<Definition>& Symbols() const { return m_Symbols; }

    // The styles, and the definitions that `root` needs directly or through others.
    std::string Needs(const Definition& root) const {
        std::string text = m_Styles;
        std::set<std::string> known;
        // The root's own ids count as known, so a link within it does not paste it in a second
        // time.
        std::ranges::copy(Ids(root), std::inserter(known, known.end()));
        // Works through a queue: each definition that is found joins the end and has its own
        // references followed in turn. References already known are skipped, so circular ones come
        // to an end.
        for (std::deque<const Definition*> open{&root}; !open.empty(); open.pop_front()) {
            for (const auto& id : References(*open.front())) {
                if (known.contains(id))
                    continue;
                const auto found = m_ById.find(id);
                if (found == m_ById.end())
                    open.front()->origin.Fail("nothing has the id \"" + id + "\"");
                // Marks all the ids inside the definition, not just the one asked for, so that a
                // later link to another of them does not add the same text again.
                std::ranges::copy(Ids(*found->second), std::inserter(known, known.end()));
                text += found->second->text;
                open.push_back(found->second);
            }
        }
        return text;
    }

private:
    fs::path File(const std::string& name) const { return m_ArtFolder / (name + ".svg"); }

    // Returns the sheet's symbols.
    std::vector<Definition> Load(const std::string& name) {
        std::vector<Definition> symbols;
        // Each sheet is loaded once, so sheets that use each other do not recurse without end.
        if (!m_Loaded.insert(name).second)
            return symbols;
        const XmlSource source(File(name));
        for (const auto element : Elements(source.Root())) {
            const std::string_view kind = element.name();
            if (kind == "defs") {
                for (const auto child : Elements(element))
                    Add(child, source.Where(child));
            } else if (kind == "symbol") {
                std::ranges::move(Add(element, source.Where(element)), std::back_inserter(symbols));
            } else if (kind == "style") {
                Add(element, source.Where(element));
            } else {
                source.Where(element).Fail("a sheet holds only <defs>, <style> and <symbol>");
            }
        }
        // Comes after the sheet's own elements, so that their ids are indexed first. The symbols
        // that these calls return are dropped: a used sheet lends definitions, not pictures.
        for (const auto& used : Words(source.Root().attribute("uses").value())) {
            if (!fs::exists(File(used)))
                source.Where(source.Root()).Fail("there is no sheet \"" + used + "\"");
            Load(used);
        }
        return symbols;
    }

    std::vector<Definition> Add(pugi::xml_node element, const Location& where) {
        if (std::string_view(element.name()) == "style")
            m_Styles.insert(0, Serialise(element));  // Later rules win, and the nearest sheet is loaded first.
        auto definitions = Expand(element, where);
        for (const auto& definition : definitions) {
            const Definition& kept = m_Definitions.emplace_back(definition);
            // An id that is already there keeps its first definition. A nested id leads to the
            // whole definition around it, since that is what has to be copied.
            for (const auto& id : Ids(kept))
                m_ById.emplace(id, &kept);
        }
        return definitions;
    }

    fs::path m_ArtFolder;
    std::set<std::string> m_Loaded;
    // A deque, because m_ById points into it and adding to its end leaves the elements where they
    // are.
    std::deque<Definition> m_Definitions;
    std::map<std::string, const Definition*> m_ById;
    std::vector<Definition> m_Symbols;
    std::string m_Styles;
};

// Adds 1 for a left turn and -1 for a right one, so the sum reaches the number of corners only if
// all turn the same way. A square gives 4 or -4. Three corners in a line or a repeated corner add
// 0 and so fail, while an empty shape passes as 0 == 0.
bool IsConvex(const std::vector<std::array<float, 2>>& corners) {
    int turns = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& [ax, ay] = corners[i];
        const auto& [bx, by] = corners[(i + 1) % corners.size()];
        const auto& [cx, cy] = corners[(i + 2) % corners.size()];
        const float cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
        turns += cross > 0 ? 1 : cross < 0 ? -1 : 0;
    }
    return std::abs(turns) == static_cast<int>(corners.size());
}

void ReadSize(pugi::xml_node symbol, Picture& picture) {
    const Location& where = picture.origin;
    const auto box = where.Numbers(symbol.attribute("viewBox").value());
    if (box.size() != 4)
        where.Fail("a symbol needs a viewBox of four numbers");
    picture.scale = where.Number(symbol.attribute("scale").as_string(DefaultScale));
    // Sizes are rounded to whole pixels: a viewBox 24.3 wide at scale 2 makes 48.6, hence 49.
    const float width = std::round(box[2] * picture.scale);
    const float height = std::round(box[3] * picture.scale);
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide)
        where.Fail(fmt::format("{} x {} pixels: each side must be 1 to {}", width, height, LargestSide));
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);

    const auto border = where.Numbers(symbol.attribute("border").as_string("0 0 0 0"));
    // Compared with the viewBox before scaling, as the border is in its units. Opposite sides may
    // meet but not overlap.
    if (border.size() != 4 || std::ranges::min(border) < 0 || border[0] + border[2] > box[2] ||
        border[1] + border[3] > box[3])
        where.Fail("border needs four numbers (left top right bottom) that fit inside the viewBox");
    std::ranges::copy(border, picture.border.begin());

    // Given in the units of the viewBox, as "x y, x y, ...".
    const auto shape = where.Numbers(symbol.attribute("shape").value());
    if (shape.size() % 2 != 0 || (!shape.empty() && (shape.size() < 6 || shape.size() > 2 * MostShapeCorners)))
        where.Fail(fmt::format("a shape needs 3 to {} corners of two numbers each", MostShapeCorners));
    for (size_t i = 0; i < shape.size(); i += 2)
        picture.shape.push_back({(shape[i] - box[0]) / box[2], 1 - (shape[i + 1] - box[1]) / box[3]});
    if (!IsConvex(picture.shape))
        where.Fail("a shape must be convex and go round one way");
}

Picture CutOut(const Definition& definition, const Scope& scope) {
    pugi::xml_document document;
    document.load_string(definition.text.c_str());
    auto symbol = document.document_element();

    Picture picture{.origin = definition.origin, .texture = symbol.attribute("texture").value()};
    picture.names = Words(symbol.attribute("alias").value());
    // The id goes in front of the aliases even when it is empty, so names[0] can be tested below.
    // Only a texture may do without one.
    picture.names.insert(picture.names.begin(), symbol.attribute("id").value());
    if (picture.names[0].empty() && picture.texture.empty())
        picture.origin.Fail("a symbol needs an id or a texture path");
    ReadSize(symbol, picture);

    // Sprite names may hold characters that a link may not.
    symbol.remove_attribute("id");
    symbol.append_attribute("id") = "the-picture";
    // Rounding can change the proportions slightly, and by default SVG would then keep them and
    // leave a strip empty. With "none" the symbol fills its rectangle, unless the sheet asks for
    // something else.
    if (!symbol.attribute("preserveAspectRatio"))
        symbol.append_attribute("preserveAspectRatio") = "none";
    // The outer viewBox is in pixels, and the link stretches the symbol's own viewBox over it.
    picture.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {0} {1}">)"
        R"(<defs>{2}{3}</defs><use href="#the-picture" width="{0}" height="{1}"/></svg>)",
        picture.width, picture.height, Serialise(symbol), scope.Needs(definition));
    return picture;
}

}  // namespace

// Uses forward slashes on every platform: ui/hud.svg below the art folder is named ui/hud.
std::string SheetName(const fs::path& artFolder, const fs::path& file) {
    return fs::relative(file, artFolder).replace_extension().generic_string();
}

std::vector<Picture> ReadSheet(const fs::path& artFolder, const std::string& name) {
    // One Scope serves all the symbols of the sheet, so the files are read once for them all.
    const Scope scope(artFolder, name);
    std::vector<Picture> pictures;
    for (const auto& symbol : scope.Symbols())
        pictures.push_back(CutOut(symbol, scope));
    return pictures;
}

}  // namespace baker
