// Puts frames together: walks the scene once, then has each camera's drawables fill the draw list and sends the batches
// to the device. The backdrops of the first camera on the screen are walked and sent first, in the engine's frame
// before the rest of the scene is even updated. With no device it does all but the sending.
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
    // DrawScene in two steps, between which the rest of the scene is updated. The roots that the first step draws are
    // the backdrops in sight of the first camera on the screen; the second draws all else, and draws them again only
    // where they are no longer the same or were drawn elsewhere in between.
    std::span<Node* const> BackdropsFirst();
    void BeginFrame(GlDevice* device, const GlDevice::Target& screen);
    FrameStats FinishFrame(GlDevice* device, const GlDevice::Target& screen);
    void DrawOffScreen(GlDevice& device, Camera& camera);
    const GlyphCache& Glyphs() const { return m_Glyphs; }

private:
    struct Entry {
        Drawable* drawable;
        Layer layer;
        DrawState state;
    };
    enum class Queues { BelowUi, AboveUi, All };
    // A camera with its backdrop drawn first has its first pass in two parts.
    enum class Part { Whole, Backdrop, OverBackdrop };

    // What BeginFrame sent, until FinishFrame.
    struct Sent {
        Camera* camera = nullptr;
        GlDevice* device = nullptr;
        GlDevice::Target screen;
        std::vector<Node*> roots;
    };

    void Gather(const Camera* camera, bool backdrops);
    void DrawBackdrops(Camera& camera, const GlDevice::Target& screen);
    bool WasSent(const Camera& camera, const GlDevice::Target& screen);
    static bool IsBackdropInSight(const Camera& camera, const Node& root);
    Camera* CameraWithBackdrop() const;
    void OrderCameras();
    void DrawIntoOwnTarget(Camera& camera);
    void DrawCamera(Camera& camera, Queues queues, Part part = Part::Whole);
    void FillList(const Camera& camera, Queues queues, Part part);
    bool PaintsOverTarget(const Rect& area) const;

    GlDevice* m_Device = nullptr;
    FrameStats m_Stats;
    SceneWalk m_Walk;
    GlyphCache m_Glyphs;
    DrawList m_List{m_Glyphs};
    Batcher m_Batcher;
    std::vector<Entry> m_Entries;
    size_t m_BackdropEntries = 0;
    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Node*> m_Backdrops;
    Sent m_Sent;
};
