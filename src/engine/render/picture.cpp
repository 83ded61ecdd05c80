/*
 * Builds a catalogue of the baked pictures from the index Pictures.xml and answers lookups by
 * name, prefix or atlas. The catalogue is a static made on first use, and it needs only the sizes
 * and positions in the index; the picture files are read by the loader given to each texture. A
 * hash map owns the pictures, and a second list points into it to keep their order. Pictures can
 * be replaced but are not removed, so the pointers handed out stay good.
 */
#include "engine/render/picture.h"

#include <deque>
#include <unordered_map>

#include <pugixml.hpp>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/resources/resources.h"

namespace {

// `is_transparent`, with `std::equal_to<>` in the map, lets a `string_view` be looked up without
// making a string first.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

TexturePtr BakedTexture(const pugi::xml_node& element) {
    const std::string path = element.attribute("path").value() + std::string(".png");
    // The loader has its own copy of the path, since it can run after this function has returned.
    return Texture::FromLoader(element.attribute("width").as_int(), element.attribute("height").as_int(), [path] {
        const auto file = Resources::FindFile(path);
        auto image = file ? Image::Decode(file->ReadBytes()) : std::nullopt;
        if (!image)
            ContentError("cannot read the picture {}", path);
        return image;
    });
}

// The corners of a sprite's shape, kept for as long as the program runs.
std::span<const Vec2> BakedShape(const pugi::xml_node& element) {
    // A deque leaves its elements where they are when it grows at the end, so the spans handed out
    // earlier stay valid.
    static std::deque<std::vector<Vec2>> shapes;
    std::vector<Vec2> corners;
    for (const auto& corner : Split(element.attribute("shape").value(), ',', EmptyPieces::Drop)) {
        const auto numbers = SplitWords(corner);
        const auto x = numbers.size() == 2 ? Parse<f32>(numbers[0]) : std::nullopt;
        const auto y = numbers.size() == 2 ? Parse<f32>(numbers[1]) : std::nullopt;
        if (!x || !y) {
            ContentError("the shape of the sprite {} is damaged", element.attribute("name").value());
            return {};
        }
        corners.emplace_back(*x, *y);
    }
    if (corners.size() < 3)
        return {};
    return shapes.emplace_back(std::move(corners));
}

Picture BakedSprite(const TexturePtr& page, const pugi::xml_node& element) {
    const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
    const Vec2 pageSize(page->Width(), page->Height());
    const Vec2 pixels(number("width"), number("height"));
    // The index counts y from the top of the page, texture coordinates from the bottom. On a page
    // 100 high, a sprite at y 10 and 20 high begins at 100 - 10 - 20 = 70, so its uv runs from 0.7
    // to 0.9.
    const Vec2 corner(number("x"), pageSize.y - number("y") - pixels.y);

    Picture picture(page);
    picture.uv = Rect::FromCorners(corner / pageSize, (corner + pixels) / pageSize);
    picture.size = pixels / element.attribute("scale").as_float(1);
    picture.border = {number("left"), number("top"), number("right"), number("bottom")};
    picture.shape = BakedShape(element);
    return picture;
}

// The index that the asset baker writes, and what has been added since.
class Catalogue {
public:
    struct Entry {
        // Points into the map, whose elements keep their address when it rehashes.
        const Picture* picture;
        std::string atlas;
    };

    static Catalogue& Instance() {
        static Catalogue catalogue;
        return catalogue;
    }

    const Picture* Find(std::string_view name) const {
        const auto found = m_ByName.find(name);
        return found == m_ByName.end() ? nullptr : &found->second;
    }

    const Picture& Add(std::string_view name, Picture picture, std::string atlas = {}) {
        // Replacing assigns into the same element: pointers given out before show the new picture,
        // and it keeps its old place and atlas.
        const auto [entry, isNew] = m_ByName.insert_or_assign(std::string(name), std::move(picture));
        // Has to view the map's own key, as the text behind the caller's `name` may not live on.
        entry->second.name = entry->first;
        if (isNew)
            m_InOrder.push_back({&entry->second, std::move(atlas)});
        return entry->second;
    }

    template <class Predicate>
    std::vector<const Picture*> Select(Predicate wanted) const {
        std::vector<const Picture*> pictures;
        for (const Entry& entry : m_InOrder) {
            if (wanted(entry))
                pictures.push_back(entry.picture);
        }
        return pictures;
    }

private:
    Catalogue() {
        const auto file = Resources::FindFile("Pictures.xml");
        pugi::xml_document index;
        if (!file || !index.load_file(file->File.c_str())) {
            ContentError("Pictures.xml is missing or damaged: the assets have to be baked");
            return;
        }
        for (const pugi::xml_node page : index.document_element().children("Page")) {
            const TexturePtr texture = BakedTexture(page);
            // The atlas is the path up to its last underscore: "Atlas/kit_0" belongs to
            // "Atlas/kit". Without one, `rfind` gives npos and the whole path is taken.
            const std::string_view path = page.attribute("path").value();
            for (const pugi::xml_node sprite : page.children("Sprite"))
                Add(sprite.attribute("name").value(), BakedSprite(texture, sprite),
                    std::string(path.substr(0, path.rfind('_'))));
        }
        // Stored in lower case, which the second lookup in `TryFind` relies on.
        for (const pugi::xml_node whole : index.document_element().children("Texture"))
            Add(ToLower(whole.attribute("path").value()), BakedSprite(BakedTexture(whole), whole));
    }

    std::unordered_map<std::string, Picture, NameHash, std::equal_to<>> m_ByName;
    std::vector<Entry> m_InOrder;
};

}  // namespace

Picture::Picture(TexturePtr whole) : texture(std::move(whole)) {
    if (texture)
        size = Vec2(texture->Width(), texture->Height());
}

const Picture* Pictures::TryFind(std::string_view name) {
    const Catalogue& catalogue = Catalogue::Instance();
    const Picture* picture = catalogue.Find(name);
    // Only names with a slash are tried again in lower case, so sprite names stay case-sensitive.
    return picture || !Contains(name, "/") ? picture : catalogue.Find(ToLower(name));
}

const Picture* Pictures::Find(std::string_view name) {
    const Picture* picture = TryFind(name);
    if (!picture)
        ContentError("there is no picture named \"{}\"", name);
    return picture;
}

std::vector<const Picture*> Pictures::WithPrefix(std::string_view prefix) {
    return Catalogue::Instance().Select([&](const auto& entry) { return entry.picture->name.starts_with(prefix); });
}

std::vector<const Picture*> Pictures::OfAtlas(std::string_view path) {
    return Catalogue::Instance().Select([&](const auto& entry) { return EqualsIgnoreCase(entry.atlas, path); });
}

const Picture& Pictures::Add(std::string_view name, Picture picture) {
    return Catalogue::Instance().Add(name, std::move(picture));
}
