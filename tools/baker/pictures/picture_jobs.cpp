/*
 * Packs the sprites of each sheet into atlas pages and plans a job for each page, each stand-alone
 * texture and the index that lists them. PlanPictures hands one sheet after another to a single
 * Planner, whose index, sprite names and job list grow as it goes. Finish must come last, because
 * it writes the index out and moves the jobs away. Reading, packing and the check for repeated
 * names happen while planning, but drawing, and checking a shape against the pixels, wait inside
 * the jobs' functions, so those failures appear only when a job runs.
 */
#include "tools/baker/pictures/picture_jobs.h"

#include <map>

#include <fmt/format.h>

#include "tools/baker/pictures/image.h"
#include "tools/baker/pictures/sheet.h"
#include "tools/baker/pictures/shelves.h"

namespace baker {
namespace {

constexpr int PageSide = 2048;
// Edge pixels repeated round each sprite, so that neither filtering nor the first mip levels reach a neighbour.
constexpr int Margin = 4;

struct Sprite {
    Picture picture;
    int x = 0;
    int y = 0;
};

struct Page {
    Shelves shelves{PageSide};
    std::vector<Sprite> sprites;
};

// Sprites keep the order of their sheet, which is the order of an animation's frames.
std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    // Only the last page is tried, so no sprite goes back to fill a gap on an earlier one and the
    // order holds across pages.
    std::vector<Page> pages;
    for (const Picture& picture : pictures) {
        // The margin takes room on both sides: a picture of 100 x 50 fills 108 x 58.
        const int width = picture.width + 2 * Margin;
        const int height = picture.height + 2 * Margin;
        // Once this has passed, an empty page has room for the sprite, so opening one new page
        // below is enough.
        if (std::max(width, height) > PageSide)
            picture.origin.Fail("too large for an atlas page: lower its scale or make it a texture");
        if (pages.empty() || pages.back().shelves.Next(width).y + height > PageSide)
            pages.emplace_back();
        const auto spot = pages.back().shelves.Add(width, height);
        // The spot is the corner of the margin; a sprite's x and y are those of its own first
        // pixel.
        pages.back().sprites.push_back({picture, spot.x + Margin, spot.y + Margin});
    }
    return pages;
}

// The renderer knows nothing of sheets, so its complaint is reported through the picture's origin.
Image Draw(const Picture& picture) try {
    return Image::FromSvg(picture.svg, picture.width, picture.height);
} catch (const std::runtime_error& error) {
    picture.origin.Fail(error.what());
}

// Whatever the shape of a sprite leaves out is not drawn, so it must not show: the alpha of a pixel whose centre lies
// outside may be at most this, in 255ths.
constexpr int MostAlphaCut = 2;

// A point is inside when it lies on the same side of all the edges, whichever way the corners go
// round. On the line of an edge the cross product is 0 and decides nothing, so the border counts
// as inside.
bool Inside(const std::vector<std::array<float, 2>>& shape, float x, float y) {
    float side = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const auto& [ax, ay] = shape[i];
        const auto& [bx, by] = shape[(i + 1) % shape.size()];
        const float cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        // Here side is the last cross product that was not 0; two of opposite sign multiply to
        // less than 0.
        if (cross * side < 0)
            return false;
        if (cross != 0)
            side = cross;
    }
    return true;
}

void CheckShape(const Picture& picture, const Image& image) {
    if (picture.shape.empty())
        return;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.width);
            // Rows count downwards but a shape's y goes up, hence the flip: in a picture 4 pixels
            // high, the centre of row 0 is at 0.875.
            const float fy = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.height);
            if (image.At(x, y).alpha > MostAlphaCut && !Inside(picture.shape, fx, fy))
                picture.origin.Fail(fmt::format("the shape cuts off the pixel {} {}, which shows (alpha {})", x, y,
                                                image.At(x, y).alpha));
        }
    }
}

std::string DrawPage(const Page& page) {
    // The page is only as large as the filled part of its shelves, margins included, which may be
    // less than PageSide.
    Image image(page.shelves.Width(), page.shelves.Height());
    for (const Sprite& sprite : page.sprites) {
        const Image drawn = Draw(sprite.picture);
        CheckShape(sprite.picture, drawn);
        image.Paste(drawn, sprite.x, sprite.y, Margin);
    }
    return image.ToPng();
}

class Planner {
public:
    // Textures become jobs at once, while sprites are gathered first to be packed together. Pages
    // are numbered from 0 in each sheet, and a sheet without sprites gets none.
    void AddSheet(const std::string& name, std::vector<Picture> pictures) {
        std::vector<Picture> sprites;
        for (Picture& picture : pictures) {
            if (picture.texture.empty())
                sprites.push_back(std::move(picture));
            else
                AddTexture(picture);
        }
        int number = 0;
        for (const Page& page : Pack(sprites))
            AddPage(fmt::format("Atlas/{}_{}", name, number++), page);
    }

    std::vector<Job> Finish(const Location& origin) {
        m_Jobs.push_back(TextJob("Pictures.xml", origin, Serialise(m_Index, pugi::format_indent)));
        return std::move(m_Jobs);
    }

private:
    pugi::xml_node AddFileRow(const char* kind, const std::string& path, int width, int height) {
        auto row = m_Root.append_child(kind);
        row.append_attribute("path") = path.c_str();
        row.append_attribute("width") = width;
        row.append_attribute("height") = height;
        return row;
    }

    void AddTexture(const Picture& picture) {
        AddFileRow("Texture", picture.texture, picture.width, picture.height).append_attribute("scale") = picture.scale;
        // The function holds its own copy of the picture, as it can run after the sheet's pictures
        // are gone.
        m_Jobs.push_back(
            {picture.texture + ".png", picture.origin, picture.svg, [picture] { return Draw(picture).ToPng(); }});
    }

    void AddPage(const std::string& path, const Page& page) {
        const auto row = AddFileRow("Page", path, page.shelves.Width(), page.shelves.Height());
        std::string ingredients;
        for (const Sprite& sprite : page.sprites) {
            ingredients += sprite.picture.svg;
            for (const auto& name : sprite.picture.names)
                AddSpriteRow(row, name, sprite);
        }
        // There is a first sprite to take the origin from, because Pack opens a page only to put a
        // sprite on it.
        m_Jobs.push_back(
            {path + ".png", page.sprites[0].picture.origin, std::move(ingredients), [page] { return DrawPage(page); }});
    }

    void AddSpriteRow(pugi::xml_node page, const std::string& name, const Sprite& sprite) {
        const Picture& picture = sprite.picture;
        // Names are unique across all sheets, not just within one. A failed emplace leaves the
        // first entry in place, so the message can tell where that one is.
        if (const auto [first, added] = m_Names.emplace(name, picture.origin); !added)
            picture.origin.Fail("the sprite \"" + name + "\" is already defined at " + first->second.Text());
        auto row = page.append_child("Sprite");
        row.append_attribute("name") = name.c_str();
        row.append_attribute("x") = sprite.x;
        row.append_attribute("y") = sprite.y;
        row.append_attribute("width") = picture.width;
        row.append_attribute("height") = picture.height;
        row.append_attribute("scale") = picture.scale;
        constexpr std::array Sides{"left", "top", "right", "bottom"};
        for (size_t side = 0; side < Sides.size(); ++side) {
            if (picture.border[side] > 0)
                row.append_attribute(Sides[side]) = picture.border[side];
        }
        if (!picture.shape.empty()) {
            std::string shape;
            for (const auto& [x, y] : picture.shape)
                shape += fmt::format("{}{:g} {:g}", shape.empty() ? "" : ", ", x, y);
            row.append_attribute("shape") = shape.c_str();
        }
    }

    // Must stay above m_Root, whose initialiser appends to it.
    pugi::xml_document m_Index;
    pugi::xml_node m_Root = m_Index.append_child("Pictures");
    std::map<std::string, Location> m_Names;
    std::vector<Job> m_Jobs;
};

}  // namespace

std::vector<Job> PlanPictures(const std::filesystem::path& artFolder) {
    Planner planner;
    for (const auto& file : FilesUnder(artFolder, ".svg")) {
        const std::string name = SheetName(artFolder, file);
        planner.AddSheet(name, ReadSheet(artFolder, name));
    }
    return planner.Finish({artFolder.string()});
}

}  // namespace baker
