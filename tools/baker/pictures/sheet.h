#pragma once

// A sheet is an SVG file whose top-level symbols are pictures. Each is cut out as an SVG document of its own that holds
// only the definitions it refers to, so it is quick to draw and is redrawn only when one of those changes.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/baker/source.h"

namespace baker {

struct Picture {
    Location origin;
    std::vector<std::string> names;  // The id, then the aliases.
    std::string texture;             // The resource path of a stand-alone texture; empty for a sprite.
    int width = 0;                   // In pixels.
    int height = 0;
    float scale = 0;                // Pixels per UI unit.
    std::array<float, 4> border{};  // Nine-slice: left, top, right, bottom, in UI units.
    // A convex polygon round every pixel that shows, drawn in place of the whole rectangle. Corners as fractions of
    // the picture, x rightwards and y upwards from its bottom left. Empty: the rectangle.
    std::vector<std::array<float, 2>> shape;
    std::string svg;
};

// A sheet is named by its path below the art folder, without the extension.
std::string SheetName(const std::filesystem::path& artFolder, const std::filesystem::path& file);
// The most corners that a shape may have: every one adds a triangle, which a software driver pays for.
inline constexpr size_t MostShapeCorners = 8;

std::vector<Picture> ReadSheet(const std::filesystem::path& artFolder, const std::string& name);

}  // namespace baker
