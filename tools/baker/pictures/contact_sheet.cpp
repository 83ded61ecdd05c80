/*
 * Lays the pictures of a sheet out in rows with a caption under each and returns the result as one
 * image. DrawContactSheet first gives every picture a size and a spot, since the background can be
 * drawn only when the total size is known. The captions are part of that background, and the
 * pictures are blended over it last.
 */
#include "tools/baker/pictures/contact_sheet.h"

#include <fmt/format.h>

#include "tools/baker/pictures/sheet.h"
#include "tools/baker/pictures/shelves.h"

namespace baker {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 10;
constexpr int CaptionHeight = 18;
constexpr int CaptionLetterWidth = 7;
constexpr float PixelsPerUnit = 1.25f;
constexpr float WidestPicture = SheetWidth / 2.f - Gap;

struct Cell {
    // Points into the list that DrawContactSheet holds, which must outlive the cells and keep its
    // elements in place.
    const Picture* picture;
    int width;
    int height;
    Shelves::Spot spot;
};

std::string Caption(const Picture& picture) {
    return picture.texture.empty() ? picture.names[0] : std::filesystem::path(picture.texture).filename().string();
}

// The colour of the game's panels, with the captions on it.
Image DrawBackground(const std::vector<Cell>& cells, int width, int height) {
    pugi::xml_document document;
    document.load_string(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Lato" font-size="13" )"
                    R"(fill="#cfe6ff"><rect width="100%" height="100%" fill="#123a68"/></svg>)",
                    width, height)
            .c_str());
    for (const Cell& cell : cells) {
        auto text = document.document_element().append_child("text");
        text.append_attribute("x") = cell.spot.x + Gap;
        // SVG places text by its baseline, so this leaves 4 pixels of the caption strip for
        // letters that hang below it.
        text.append_attribute("y") = cell.spot.y + cell.height + Gap + CaptionHeight - 4;
        text.text() = Caption(*cell.picture).c_str();
    }
    return Image::FromSvg(Serialise(document), width, height);
}

}  // namespace

Image DrawContactSheet(const std::filesystem::path& artFolder, const std::filesystem::path& sheet) {
    const auto pictures = ReadSheet(artFolder, SheetName(artFolder, sheet));
    Shelves shelves(SheetWidth);
    std::vector<Cell> cells;
    for (const Picture& picture : pictures) {
        // A picture 1000 wide at scale 1 would be 1250 pixels, so the width limit of 790 wins with
        // a zoom of 0.79.
        const float zoom = std::min(PixelsPerUnit / picture.scale, WidestPicture / static_cast<float>(picture.width));
        // A very thin picture would truncate to 0, so each side keeps at least one pixel.
        const int width = std::max(1, static_cast<int>(static_cast<float>(picture.width) * zoom));
        const int height = std::max(1, static_cast<int>(static_cast<float>(picture.height) * zoom));
        // A narrow picture gets the estimated width of its caption: 20 letters reserve 140 pixels,
        // so neighbouring names stay apart.
        const int room = std::max(width, CaptionLetterWidth * static_cast<int>(Caption(picture).size()));
        cells.push_back({&picture, width, height, shelves.Add(room + Gap, height + CaptionHeight + Gap)});
    }
    // Everything is drawn one gap right of and below its spot, so the image grows by the same gap.
    Image image = DrawBackground(cells, shelves.Width() + Gap, shelves.Height() + Gap);
    for (const Cell& cell : cells)
        image.Blend(Image::FromSvg(cell.picture->svg, cell.width, cell.height), cell.spot.x + Gap, cell.spot.y + Gap);
    return image;
}

}  // namespace baker
