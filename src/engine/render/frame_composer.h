// Puts frames together: walks the scene once, then has each camera's drawables fill the draw list and sends the batches
// to the device. With no device it does all but the last.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_walk.h"

class FrameComposer {
public:
    // Draws the shown cameras: those with a target of their own into that, the others into `screen`.
    FrameStats DrawScene(GlDevice* device, const GlDevice::Target& screen);
    void DrawOffScreen(GlDevice& device, Camera& camera);
    const GlyphCache& Glyphs() const { return m_Glyphs; }

private:
    struct Entry {
        Drawable* drawable;
        Layer layer;
        DrawState state;
    };
    enum class Queues { BelowUi, AboveUi, All };

    void Gather();
    void OrderCameras();
    void DrawIntoOwnTarget(Camera& camera);
    void DrawCamera(Camera& camera, Queues queues);
    void FillList(const Camera& camera, Queues queues);

    GlDevice* m_Device = nullptr;
    FrameStats m_Stats;
    SceneWalk m_Walk;
    GlyphCache m_Glyphs;
    DrawList m_List{m_Glyphs};
    Batcher m_Batcher;
    std::vector<Entry> m_Entries;
    std::vector<Ref<Camera>> m_Cameras;
};
