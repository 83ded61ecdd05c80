// The least that a GL frame of the heaviest table could cost: one full-screen textured quad, and one textured quad of
// each object's size where the object is, all blended, in two draw calls. It draws into the current context's window
// and leaves the state as the renderer expects it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/rect.h"

class BareGlLoop {
public:
    // The rectangles are repeated, or cut, to make `quads` of them.
    BareGlLoop(std::span<const Rect> objects, size_t quads);
    ~BareGlLoop();
    BareGlLoop(const BareGlLoop&) = delete;
    BareGlLoop& operator=(const BareGlLoop&) = delete;

    // The driver's name.
    static std::string DriverName();

    // Draws these in the place of those before.
    void Place(std::span<const Rect> objects, size_t quads);

    // One frame, until the device has finished it, in milliseconds.
    f64 Draw();

    struct QuadVertex {
        Vec2 position;
        Vec2 uv;
    };

private:
    u32 m_Program = 0;
    u32 m_Texture = 0;
    u32 m_VertexArray = 0;
    u32 m_Buffer = 0;
    u32 m_Indices = 0;
    int m_QuadCount = 0;
    std::vector<QuadVertex> m_Vertices;
    std::vector<u32> m_IndexList;
};
