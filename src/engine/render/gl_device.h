// Everything that speaks OpenGL ES 3. A device belongs to the context that was current when it was made. What it
// creates goes with that context, so neither a device nor a texture calls GL when it is destroyed.
#pragma once

#include <array>
#include <memory>
#include <span>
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
    // What the window holds, from its bottom left corner.
    Image ReadWindow(int width, int height);

    // Frees what destroyed textures have left behind. Called once a frame.
    void CollectGarbage();
    // When a picture would take the pictures on the device beyond `PictureBudget`, the copies of those that have been
    // drawn least lately are given up first, as long as they have not been drawn for `IdleFrames`; they are read again
    // when they are next drawn.
    static inline size_t PictureBudget = size_t(128) << 20;
    static constexpr u64 IdleFrames = 100;
    // A sheet of the smaller levels of a texture (`GlTexture::Sheet`), about a third of its size, is made for a batch
    // that has an index for each so many of the sheet's texels.
    static constexpr u64 SheetTexelsPerIndex = 1024;
    // The bytes that the pictures on the device take, their mipmaps and sheets included; not the targets of cameras or
    // text.
    size_t PictureBytes() const;
    // Since the start, for measurements.
    u64 PixelsSent() const { return m_PixelsSent; }
    u64 Clears() const { return m_Clears; }

private:
    static constexpr size_t ListParts = 4;
    struct GlTexture;
    // What the device has made, shared with its textures, which outlive it.
    struct Residents {
        std::vector<u32> dead;               // Names of destroyed textures, to be deleted.
        std::vector<GlTexture*> reloadable;  // Those whose pictures can be read again.
        u64 frame = 0;                       // Drawn frames.
    };

    GlTexture& Bind(Texture& texture, int unit);
    std::unique_ptr<GlTexture> Upload(Texture& texture);
    void Attach(u32 bindingPoint, u32 framebuffer, Texture* texture);
    Image ReadAttached(int width, int height);
    void SetScissor(const std::optional<Rect>& area);
    // Whether the bound texture is read through its mipmaps, if it has any, or at its full size.
    void SetMipmapped(GlTexture& texture, bool mipmapped);
    // Binds to the first unit the sheet of the texture's smaller levels, and tells the program where they lie on it.
    void BindSheet(Texture& texture, u32 program);
    void MakeSheet(GlTexture& texture);
    void MakeMipmaps(GlTexture& texture);
    std::span<u8> ScratchRows(int pixels);
    // Whether it was drawn without blending.
    bool DrawBatch(const Batch& batch);
    void MakeRoom(size_t bytes);
    void DeleteDeadTextures();

    u32 m_UntintedProgram, m_PlainProgram, m_ShadedProgram, m_PlainLevelsProgram, m_ShadedLevelsProgram,
        m_UntintedSheetProgram, m_PlainSheetProgram, m_OverlayProgram;
    u32 m_ShrinkProgram, m_BlurProgram;
    u32 m_VertexArray = 0, m_VertexBuffer = 0, m_IndexBuffer = 0;
    u32 m_DrawFramebuffer = 0, m_ReadFramebuffer = 0;
    // Pictures are kept blue first where the driver takes them so: that is the order of the window's own pixels, and a
    // software driver has fast paths for such pictures only.
    u32 m_PixelFormat;
    Target m_Target;
    u64 m_PixelsSent = 0;
    u64 m_Clears = 0;
    std::vector<u8> m_ScratchRows;
    std::shared_ptr<Residents> m_Residents = std::make_shared<Residents>();
};

struct GlDevice::GlTexture final : DeviceTexture {
    // Further down, the sprites of an atlas would run into each other.
    static constexpr int MostLevels = 4;

    // The levels below the first, side by side in a texture of their own and read at their full size, which a software
    // driver fills by a faster path than a texture read through its mipmaps.
    struct Sheet {
        u32 name = 0;
        std::array<Vec4, MostLevels> places{};  // The size and the corner of each level, as parts of the sheet's.
    };

    ~GlTexture() override {
        if (const auto device = residents.lock()) {
            device->dead.push_back(name);
            if (sheet.name)
                device->dead.push_back(sheet.name);
            std::erase(device->reloadable, this);
        }
    }

    std::weak_ptr<Residents> residents;  // Expires with the device.
    Texture* owner = nullptr;
    u32 name = 0;
    int levels = 1;  // Those it may have; all but the first are made when a batch first shrinks it.
    bool mipmapsMade = false;
    bool mipmapped = false;  // As its filter is set.
    Sheet sheet;             // Made when a batch first reads it.
    size_t bytes = 0;
    u64 lastDrawn = 0;
    bool opaque = false;
    bool repeatsX = true;
    bool repeatsY = true;
};
