// Something to show: a whole texture or a sprite on an atlas page. `Pictures` finds the baked ones by name; all of this
// works without a display and without decoding a file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

// The margins of a nine-slice picture that do not stretch, in units.
struct Borders {
    f32 left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
};

struct Picture {
    Picture() = default;
    // The whole of a texture, a unit to a pixel. Implicit, so that a texture serves wherever a picture is wanted.
    Picture(TexturePtr whole);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Picture& other) const { return texture == other.texture && uv == other.uv; }

    TexturePtr texture;
    Rect uv = UnitRect;
    Vec2 size{0};  // Natural size, in units.
    Borders border;
    // A convex polygon round all of it that shows, in fractions of the picture from its bottom left; empty for the
    // whole rectangle. Drawn in its place, so that a mostly clear sprite shades fewer pixels.
    std::span<const Vec2> shape;
    std::string_view name;  // Empty unless it is a baked picture.
};

// Sprites go by their name, which is unique across atlases ("coin"); stand-alone textures by their resource path in any
// case ("HallBg/HallBg"). What is returned lives as long as the program.
namespace Pictures {

const Picture* TryFind(std::string_view name);
// Like `TryFind`, but a miss is a content error.
const Picture* Find(std::string_view name);
// The sprites whose names start with `prefix`, in the order of their sheet: the frames of an animation.
std::vector<const Picture*> WithPrefix(std::string_view prefix);
// The sprites of one atlas ("Atlas/kit"), in the order of their sheet.
std::vector<const Picture*> OfAtlas(std::string_view path);
// Adds a picture made at run time, or replaces the one of that name.
const Picture& Add(std::string_view name, Picture picture);

}  // namespace Pictures
