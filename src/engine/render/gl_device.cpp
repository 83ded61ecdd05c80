#include "engine/render/gl_device.h"

#include <cstddef>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/gl_program.h"

namespace {

// GL takes an offset into the bound buffer in the place of a pointer.
const void* ByteOffset(size_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<const void*>(offset);
}

// From the given vertex on, which the indices then count from.
void DescribeVertices(u32 firstVertex) {
    GLuint location = 0;
    const auto attribute = [&](GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(DeviceVertex),
                              ByteOffset(firstVertex * sizeof(DeviceVertex) + offset));
    };
    attribute(4, GL_FLOAT, offsetof(DeviceVertex, position));
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, uv));
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, overlayUv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, glowAndGrey));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, overlayAmounts));
}

// Mesa's software driver reads the indices of a draw call straight from the buffer only when the buffer runs on past
// the call's last index.
constexpr size_t IndexPadding = 2 * sizeof(u16);

// GL_EXT_texture_format_BGRA8888.
constexpr GLenum BlueFirst = 0x80E1;

GLenum PixelFormat() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos
               ? BlueFirst
               : GL_RGBA;
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

GlDevice::GlDevice()
    : m_UntintedProgram(BuildGlProgram("batch.vert", "batch.frag", "#define UNTINTED")),
      m_PlainProgram(BuildGlProgram("batch.vert", "batch.frag")),
      m_ShadedProgram(BuildGlProgram("batch.vert", "batch.frag", "#define SHADED")),
      m_PlainLevelsProgram(BuildGlProgram("batch.vert", "batch.frag", "#define LEVELS")),
      m_ShadedLevelsProgram(BuildGlProgram("batch.vert", "batch.frag", "#define SHADED\n#define LEVELS")),
      m_UntintedSheetProgram(BuildGlProgram("batch.vert", "batch.frag", "#define UNTINTED\n#define SHEET")),
      m_PlainSheetProgram(BuildGlProgram("batch.vert", "batch.frag", "#define SHEET")),
      m_OverlayProgram(BuildGlProgram("batch.vert", "batch.frag", "#define SHADED\n#define OVERLAY")),
      m_ShrinkProgram(BuildGlProgram("filter.vert", "blur.frag", "#define SHRINK")),
      m_BlurProgram(BuildGlProgram("filter.vert", "blur.frag")),
      m_PixelFormat(PixelFormat()) {
    glUseProgram(m_OverlayProgram);
    glUniform1i(glGetUniformLocation(m_OverlayProgram, "u_overlay"), 1);

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    DescribeVertices(0);

    glGenFramebuffers(1, &m_DrawFramebuffer);
    glGenFramebuffers(1, &m_ReadFramebuffer);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// No texture stands for the window.
void GlDevice::Attach(u32 bindingPoint, u32 framebuffer, Texture* texture) {
    const GLuint name = texture ? Bind(*texture, 0).name : 0;
    glBindFramebuffer(bindingPoint, texture ? framebuffer : 0);
    if (texture)
        glFramebufferTexture2D(bindingPoint, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void GlDevice::SetTarget(const Target& target) {
    m_Target = target;
    Attach(GL_DRAW_FRAMEBUFFER, m_DrawFramebuffer, target.texture);
}

void GlDevice::SetScissor(const std::optional<Rect>& area) {
    SetEnabled(GL_SCISSOR_TEST, area.has_value());
    if (area)
        glScissor(GLint(m_Target.origin.x + area->x), GLint(m_Target.origin.y + area->y), GLint(area->width),
                  GLint(area->height));
}

void GlDevice::Clear(Color color, const std::optional<Rect>& area) {
    ++m_Clears;
    SetScissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, const Batcher& batcher) {
    if (batcher.Batches().empty())
        return;
    const Rect& area = list.Viewport();
    glViewport(GLint(m_Target.origin.x + area.x), GLint(m_Target.origin.y + area.y), GLint(area.width),
               GLint(area.height));
    glBindVertexArray(m_VertexArray);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batcher.Vertices().size_bytes()), batcher.Vertices().data(),
                 GL_STREAM_DRAW);
    const std::span<const u16> indices = batcher.Indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes() + IndexPadding), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indices.size_bytes()), indices.data());
    // A software driver fills what has been flushed while the rest of the list is sent, so a long list goes in parts.
    const size_t part = indices.size() / ListParts + 1;
    size_t sent = 0;
    for (const Batch& batch : batcher.Batches()) {
        // Opaque pixels, such as a backdrop's, go to the driver on their own: a software driver fills a part of the
        // screen where it has only rectangles to draw by a faster path, and starts at once.
        sent += size_t(batch.indexCount);
        if (DrawBatch(batch) || sent >= part) {
            glFlush();
            sent = 0;
        }
    }
    // A software driver starts filling pixels only when its commands are flushed: this camera's pixels are then filled
    // while the next camera's list is put together.
    glFlush();
}

// A batch that shrinks its texture reads the mipmap level that was chosen for each of its items, from the mipmaps or
// from the sheet of the smaller levels, and one that does not reads the texture at its full size, without mipmaps.
// Where an overlay is worked in, which is rare, the sampler chooses the levels of both.
bool GlDevice::DrawBatch(const Batch& batch) {
    if (batch.overlay)
        SetMipmapped(Bind(*batch.overlay, 1), true);
    GlTexture& texture = Bind(*batch.texture, 0);
    // A batch whose items each read one level all over, none of them the first, reads the sheet of the smaller levels,
    // unless the texture wraps round, which the sheet cannot. A sheet takes about a third as much room again as its
    // texture, so it is made for a crowd of pictures, not for one or two, and not for pictures that glow or are
    // greyed, which the driver never fills by its faster path.
    const bool sheet = batch.shrunk && !batch.shaded && !batch.overlay && texture.levels > 1 &&
                       !batch.texture->RepeatsX && !batch.texture->RepeatsY &&
                       (batch.levels & (DifferentLevels | 1)) == 0 &&
                       (texture.sheet.name || u64(batch.indexCount) * SheetTexelsPerIndex * 3 >=
                                                  u64(batch.texture->Width()) * u64(batch.texture->Height()));
    const bool opaque = texture.opaque && batch.solid;
    SetEnabled(GL_BLEND, !opaque);
    if (sheet) {
        const u32 program = batch.tinted ? m_PlainSheetProgram : m_UntintedSheetProgram;
        glUseProgram(program);
        BindSheet(*batch.texture, program);
    } else {
        SetMipmapped(texture, batch.shrunk || batch.overlay);
        if (batch.overlay)
            glUseProgram(m_OverlayProgram);
        else if (batch.shaded)
            glUseProgram(batch.shrunk ? m_ShadedLevelsProgram : m_ShadedProgram);
        else if (batch.shrunk)
            glUseProgram(m_PlainLevelsProgram);
        else
            glUseProgram(batch.tinted ? m_PlainProgram : m_UntintedProgram);
    }
    SetScissor(batch.scissor);
    DescribeVertices(batch.firstVertex);
    glDrawRangeElements(GL_TRIANGLES, 0, batch.vertexCount - 1, GLsizei(batch.indexCount), GL_UNSIGNED_SHORT,
                        ByteOffset(batch.firstIndex * sizeof(u16)));
    return opaque;
}

void GlDevice::Finish() {
    glFinish();
}

void GlDevice::CopyFromTarget(const Rect& area, Texture& destination) {
    Attach(GL_READ_FRAMEBUFFER, m_ReadFramebuffer, m_Target.texture);
    Attach(GL_DRAW_FRAMEBUFFER, m_DrawFramebuffer, &destination);
    SetScissor({});
    const glm::ivec2 min = m_Target.origin + area.Min();
    const glm::ivec2 max = m_Target.origin + area.Max();
    glBlitFramebuffer(min.x, min.y, max.x, max.y, 0, 0, destination.Width(), destination.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SetTarget(m_Target);
}

void GlDevice::Filter(FilterPass pass, Vec2 step, Texture& source, Texture& destination) {
    Attach(GL_DRAW_FRAMEBUFFER, m_DrawFramebuffer, &destination);
    Bind(source, 0);
    const GLuint program = pass == FilterPass::Shrink ? m_ShrinkProgram : m_BlurProgram;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_step"), step.x, step.y);
    glViewport(0, 0, destination.Width(), destination.Height());
    SetScissor({});
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SetTarget(m_Target);
}
