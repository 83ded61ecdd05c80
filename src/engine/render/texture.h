// A picture that can be drawn. Its size is known at once, while decoding and uploading wait for the first frame that
// shows it, so a run that draws nothing never pays for either. Coordinates run from (0, 0) at the bottom left to (1,
// 1).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/vector_math.h"
#include "engine/render/image.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// What a device keeps for a texture it has drawn.
struct DeviceTexture {
    virtual ~DeviceTexture() = default;
};

class Texture {
public:
    using Loader = std::function<std::optional<Image>()>;

    // A piece of a blank texture that is still to be uploaded; y counts from the bottom.
    struct Patch {
        int x, y;
        Image image;
    };

    static TexturePtr FromImage(Image image);
    static TexturePtr FromLoader(int width, int height, Loader loader);
    // Transparent until a camera draws into it or `Paint` fills it.
    static TexturePtr Blank(int width, int height);
    // For plain rectangles.
    static const TexturePtr& White();

    Texture(int width, int height, Loader loader);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // The pixels that the texture was made from; empty for a blank one.
    std::optional<Image> Source() const { return m_Loader ? m_Loader() : std::nullopt; }
    void Paint(int x, int y, Image image) { m_Patches.push_back({x, y, std::move(image)}); }

    // The longest run of rows in which every pixel is opaque, as the bottom and the top of it in texture coordinates.
    // Known once a device has read the picture; until then, and when there are none, both are 0.
    Vec2 OpaqueRows() const { return m_OpaqueRows; }

    // Whether coordinates outside 0..1 wrap round or stop at the edge. Wrapping is also switched on by drawing with
    // them.
    bool RepeatsX = false;
    bool RepeatsY = false;

private:
    friend class GlDevice;

    int m_Width;
    int m_Height;
    Loader m_Loader;
    std::vector<Patch> m_Patches;
    Vec2 m_OpaqueRows{0};
    std::unique_ptr<DeviceTexture> m_OnDevice;
};
