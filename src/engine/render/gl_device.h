// Everything that speaks OpenGL ES 3. A device belongs to the context that was current when it was made. What it
// creates goes with that context, so neither a device nor a texture calls GL when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/batcher.h"

enum class FilterPass { Shrink, Blur };

class GlDevice {
public:
    // Where drawing goes: a texture, or else the window, in which the game's screen begins at `origin`.
    struct Target {
        Texture* texture = nullptr;
        Vec2 origin{0};
    };

    GlDevice();

    const Target& CurrentTarget() const { return m_Target; }
    void SetTarget(const Target& target);
    // Without an area, the whole target.
    void Clear(Color color, const std::optional<Rect>& area = {});
    void Draw(const DrawList& list, const Batcher& batcher);
    void Preload(Texture& texture) { Bind(texture, 0); }
    void Finish();

    // These three leave the current target as it is.
    void CopyFromTarget(const Rect& area, Texture& destination);
    // `step` is the distance between samples, in texture coordinates.
    void Filter(FilterPass pass, Vec2 step, Texture& source, Texture& destination);
    Image Read(Texture& texture);

    // Frees what destroyed textures have left behind.
    void CollectGarbage();

private:
    struct GlTexture;

    GlTexture& Bind(Texture& texture, int unit);
    std::unique_ptr<GlTexture> Upload(Texture& texture);
    void Attach(u32 bindingPoint, u32 framebuffer, Texture* texture);
    void SetScissor(const std::optional<Rect>& area);
    // Whether the bound texture is read through its mipmaps, if it has any, or at its full size.
    static void SetMipmapped(GlTexture& texture, bool mipmapped);
    void DrawBatch(const Batch& batch);

    u32 m_PlainProgram, m_ShadedProgram, m_PlainLevelsProgram, m_ShadedLevelsProgram, m_OverlayProgram;
    u32 m_ShrinkProgram, m_BlurProgram;
    u32 m_VertexArray = 0, m_VertexBuffer = 0, m_IndexBuffer = 0;
    u32 m_DrawFramebuffer = 0, m_ReadFramebuffer = 0;
    Target m_Target;
    std::shared_ptr<std::vector<u32>> m_DeadTextures = std::make_shared<std::vector<u32>>();
};

struct GlDevice::GlTexture final : DeviceTexture {
    ~GlTexture() override {
        if (const auto dead = deadTextures.lock())
            dead->push_back(name);
    }

    std::weak_ptr<std::vector<u32>> deadTextures;  // Expires with the device.
    u32 name = 0;
    int levels = 1;
    bool mipmapped = false;  // As its filter is set.
    bool opaque = false;
    bool repeatsX = true;
    bool repeatsY = true;
};
