/*
 * Draws a full-screen quad and a set of smaller ones with bare GL calls, and times the whole
 * frame. The constructor builds the program, the texture and the vertex layout once, then hands
 * over to Place, which turns pixel rectangles into vertices and indices and uploads them. Draw
 * relies on the order that Place keeps: the screen's quad comes first, and the others follow in
 * one run. Every method needs a current GL context, the destructor too. Setup and Place put back
 * the array buffer binding they found.
 */
#include "bench/bare_gl_loop.h"

#include <chrono>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/os/display.h"

namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
out vec2 v_uv;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_uv = a_uv;
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv);
})";

// A failed compilation throws; glCompileShader itself reports it only through the status.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("the bare loop's shader does not compile");
    return shader;
}

// A soft disc, so that blending has something to do, as it has on a sprite.
std::vector<u32> Disc(int size) {
    std::vector<u32> pixels(size_t(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const f32 dx = (f32(x) + 0.5f) / f32(size) * 2 - 1;
            const f32 dy = (f32(y) + 0.5f) / f32(size) * 2 - 1;
            // Opaque up to a third of the radius, then falling evenly to nothing at the rim: at
            // two thirds it is 1.5 - 1.0 = 0.5. The clamp keeps the corners, which lie beyond the
            // rim, at zero.
            const f32 alpha = std::clamp(1.5f - 1.5f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Colours are multiplied by alpha here, so at alpha 0.5 the 0.6 channel is stored as
            // 76, not 153.
            const auto channel = [&](f32 value) { return u32(value * alpha * 255); };
            // Red is in the lowest byte and alpha in the highest, which on a little-endian machine
            // is the byte order that GL_RGBA with GL_UNSIGNED_BYTE reads.
            pixels[size_t(y * size + x)] =
                channel(1) << 24 | channel(0.6f) << 16 | channel(0.8f) << 8 | channel(0.3f) | 0;
        }
    }
    return pixels;
}

}  // namespace

BareGlLoop::BareGlLoop(std::span<const Rect> objects, size_t quads) {
    m_Program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // An attached shader is only marked for deletion; it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    constexpr int TextureSize = 256;
    const std::vector<u32> disc = Disc(TextureSize);
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, TextureSize, TextureSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TextureSize, TextureSize, GL_RGBA, GL_UNSIGNED_BYTE, disc.data());
    // The default filter chooses between mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    // The renderer keeps its vertex buffer bound for good, and that binding is no part of a vertex array's state.
    GLint rendererBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &rendererBuffer);
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenBuffers(1, &m_Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glGenBuffers(1, &m_Indices);
    // This binding, unlike the array buffer's, is kept by the vertex array, so binding the vertex
    // array is enough for Place to upload indices and for Draw to use them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glEnableVertexAttribArray(0);
    // The attribute remembers the array buffer bound at this moment, so m_Buffer must be bound
    // before it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(rendererBuffer));
    Place(objects, quads);
}

void BareGlLoop::Place(std::span<const Rect> objects, size_t quads) {
    const Vec2 screen = Display::Size();
    m_Vertices.clear();
    const auto addQuad = [&](const Rect& pixels) {
        // From pixels to clip space, -1 to 1: on a screen 1280 wide, x = 320 becomes 320 / 1280 *
        // 2 - 1 = -0.5.
        const Vec2 min = pixels.Min() / screen * 2.0f - 1.0f;
        const Vec2 max = pixels.Max() / screen * 2.0f - 1.0f;
        m_Vertices.push_back({{min.x, min.y}, {0, 0}});
        m_Vertices.push_back({{min.x, max.y}, {0, 1}});
        m_Vertices.push_back({{max.x, max.y}, {1, 1}});
        m_Vertices.push_back({{max.x, min.y}, {1, 0}});
    };
    // Must stay first, since Draw takes the first six indices as the unblended background.
    addQuad({0, 0, screen.x, screen.y});
    // The remainder repeats a short list: three objects and five quads give 0, 1, 2, 0, 1. With no
    // objects the loop never starts, which also avoids a remainder by zero, and only the screen's
    // quad is left.
    for (size_t i = 0; i < quads && !objects.empty(); ++i)
        addQuad(objects[i % objects.size()]);
    m_QuadCount = int(m_Vertices.size() / 4);
    m_IndexList.clear();
    for (u32 quad = 0; quad < u32(m_QuadCount); ++quad) {
        // Two triangles share the corners 0 and 2, so quad 1 gets the indices 4, 5, 6, 4, 6, 7.
        for (const u32 corner : {0u, 1u, 2u, 0u, 2u, 3u})
            m_IndexList.push_back(quad * 4 + corner);
    }

    GLint rendererBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &rendererBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // Gives the buffer new storage of the new size, so a later call may place more or fewer quads
    // than the one before.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Vertices.size() * sizeof(QuadVertex)), m_Vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_IndexList.size() * sizeof(u32)), m_IndexList.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(rendererBuffer));
}

BareGlLoop::~BareGlLoop() {
    glDeleteBuffers(1, &m_Indices);
    glDeleteBuffers(1, &m_Buffer);
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteTextures(1, &m_Texture);
    glDeleteProgram(m_Program);
}

std::string BareGlLoop::DriverName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "none";
}

f64 BareGlLoop::Draw() {
    const auto start = std::chrono::steady_clock::now();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, Display::Width(), Display::Height());
    // A scissor left on would limit glClear as well as the quads.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_Program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glBindVertexArray(m_VertexArray);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    // Only the switch is set here; the blend function is whatever the context already has.
    glEnable(GL_BLEND);
    // Starts after the screen's six indices, 24 bytes in. If that quad is alone, the count is zero
    // and nothing is drawn.
    glDrawElements(GL_TRIANGLES, (m_QuadCount - 1) * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(6 * sizeof(u32)));
    glBindVertexArray(0);
    Display::Present();
    // GL queues its work, so without this wait the time would cover little more than handing over
    // the commands.
    glFinish();
    return std::chrono::duration<f64, std::milli>(std::chrono::steady_clock::now() - start).count();
}
