// A picture on its node's x-y plane, in the world or under a UI node: a bullet, a background, a fish. It is a single
// quad unless it is bent.
#pragma once

#include "engine/render/bend.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

class PictureMesh : public Drawable {
public:
    void Draw(DrawList& list) override;

    // Makes one of `Frames` the main picture: 0 is the first, and the last ends at 1.
    void ShowFrame(f32 fraction);

    Material Paint;
    Vec2 Size{1};
    Vec2 Pivot{0.5f};      // The point of the picture that lies on the node.
    bool Upright = false;  // Faces the camera, however the node is turned.

    std::vector<const Picture*> Frames;
    std::vector<Bend> Bends;
    f32 Phase = 0;  // Of the bends, in cycles.
    f32 BendStrength = 1;

    // Motion that needs no animator: frames, cycles of the bends and sizes of the picture, each per second.
    f32 FrameRate = 0;
    f32 PhaseRate = 0;
    Vec2 Scroll{0};

protected:
    void OnShow() override;

private:
    void OnUpdate(f32 delta) override;
    void DrawFlat(DrawList& list, const Rect& rect) const;
    void DrawBent(DrawList& list, const Rect& rect) const;

    f32 m_FrameClock = 0;
};
