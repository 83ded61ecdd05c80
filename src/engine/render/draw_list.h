// Collects the triangles of one camera's frame. A `Drawable` adds shapes in its node's own units; the list places,
// fades, clips and culls them, and the renderer later sorts and merges them into few draw calls. Textures must outlive
// the frame. The buffers are kept from frame to frame, so a steady frame allocates nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_state.h"
#include "engine/render/picture.h"

class Font;
class GlyphCache;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// A second picture worked into the first. The three amounts run from 0 to 1.
struct Overlay {
    const Picture* picture = nullptr;
    Rect under = UnitRect;  // The part of the main texture that the overlay is stretched over.
    f32 add = 0;
    f32 blend = 0;
    f32 dissolve = 0;
};

// How triangles are filled.
struct Brush {
    Texture* texture = nullptr;  // None: plain colour.
    f32 additive = 0;            // 0 covers what is behind, 1 only adds light to it.
    bool grey = false;
    Color glow = Color::Clear;  // Added wherever the texture is opaque, weighted by its own alpha.
    Overlay overlay;
};

struct PlacedGlyph {
    char32_t code;
    Vec2 pen;  // On the baseline.
    Color top;
    Color bottom;
};

struct TextLook {
    const Font* font = nullptr;
    f32 size = 24;
    f32 outline = 0;  // Width in units. Outline and shadow fade with the glyph's alpha.
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear;
    bool grey = false;
};

// What the device is given: a position in clip space and premultiplied colours.
struct DeviceVertex {
    Vec4 position;
    Vec2 uv;
    Vec2 overlayUv;
    u32 color;
    u32 glowAndGrey;
    u32 overlayAmounts;  // The fourth byte is the level of detail to read the texture at, in sixteenths.
};

// The level of detail at which a texture is read is worked out for each vertex, as a sampler with this bias works it
// out for each pixel: a software driver that did it pixel by pixel would spend as long on that as on reading the
// texture. batch.frag has the same bias.
inline constexpr f32 MipBias = -0.6f;

// The mipmap levels that an item or a batch reads, a bit for each level that one of its items reads all over, and the
// highest bit for an item whose parts read different ones.
using LevelsRead = u8;
inline constexpr LevelsRead DifferentLevels = 0x80;

// Triangles that are drawn together and in one place of the order.
struct DrawItem {
    DrawOrder order;
    Texture* texture;
    Texture* overlay;
    bool shaded;                  // Needs glow or grey.
    bool solid;                   // Its vertices neither fade nor add.
    bool shrunk;                  // Somewhere a smaller mipmap level than the first is read.
    LevelsRead levels;            // Which levels it reads.
    bool tinted;                  // Some vertex is not opaque white.
    Rect hides;                   // Pixels that it paints over with opaque ones, whatever lies under them.
    Rect bounds;                  // Pixels.
    std::optional<Rect> scissor;  // Whole pixels; only when it really cuts something off.
    u32 firstIndex;
    u32 indexCount;
    u32 firstVertex;  // Its indices point at its own vertices alone, which lie together.
    u32 vertexCount;
};

class DrawList {
public:
    explicit DrawList(GlyphCache& glyphs) : m_Glyphs(glyphs) {}

    // An item has no more vertices than a 16-bit index reaches; more quads than that make several items.
    static constexpr size_t MostVertices = 65536;

    // Corners go round: bottom left, top left, top right, bottom right. Both faces are drawn.
    void AddQuad(const Brush& brush, std::span<const Vertex, 4> corners) { AddQuads(brush, corners); }
    void AddQuads(const Brush& brush, std::span<const Vertex> corners);
    void AddRect(const Brush& brush, const Rect& rect, const Rect& uv, Color color);
    void AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const u16> indices);
    // Rasterised for the size that it has on the screen, so it is sharp in any window.
    void AddText(const TextLook& look, std::span<const PlacedGlyph> glyphs);

    // Pictures are drawn as their whole rectangles, not cut to their shapes: to measure the size of what is drawn
    // rather than the pixels it fills.
    bool WholeRectangles = false;

    // From the units of the shapes to the world. It starts as the matrix of the drawable's node.
    const Mat4& Transform() const { return m_Transform; }
    void SetTransform(const Mat4& localToWorld);
    const DrawState& State() const { return m_State; }
    void SetState(const DrawState& state);

    const Mat4& CameraToWorld() const { return m_CameraToWorld; }
    // How many pixels one unit of the shapes covers.
    f32 PixelsPerUnit() const;
    // False when nothing within `radius` units of the origin can be seen, so building it may be skipped.
    bool MaySee(f32 radius) const;

    // For the renderer.
    void Begin(const Mat4& cameraToWorld, const Mat4& worldToClip, const Rect& viewport);
    void Sort();
    const Rect& Viewport() const { return m_Viewport; }
    std::span<const DrawItem> Items() const { return m_Items; }
    std::span<const DeviceVertex> Vertices() const { return m_Vertices; }
    std::span<const u32> Indices() const { return m_Indices; }

private:
    bool AddItem(const Brush& brush, std::span<const Vertex> vertices, size_t indexCount);
    struct Footprint {
        f32 texelsPerPixel;
        f32 pixels;
    };
    Footprint Measure(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, Vec2 texels) const;
    bool Place(DrawItem& item, std::span<const DeviceVertex> vertices) const;
    f32 ClipFade(f32 worldX) const;
    void AddGlyphs(const TextLook& look, std::span<const PlacedGlyph> glyphs, f32 grow, Vec2 offset, const Color* flat);
    Vec2 ToPixels(const Vec4& clip) const;
    Rect OpaquePart(const DrawItem& item, std::span<const DeviceVertex> corners) const;

    GlyphCache& m_Glyphs;
    Rect m_Viewport;
    Mat4 m_CameraToWorld{1};
    Mat4 m_WorldToClip{1};
    Mat4 m_Transform{1};
    Mat4 m_ToClip{1};
    DrawState m_State;
    std::optional<Rect> m_Scissor;

    std::vector<DrawItem> m_Items;
    std::vector<DeviceVertex> m_Vertices;
    std::vector<u32> m_Indices;
    std::vector<Vertex> m_GlyphCorners;
    std::vector<Vec2> m_DetailWeights;
};
