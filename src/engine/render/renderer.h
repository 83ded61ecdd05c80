// Turns the scene into a picture, in the render phase of every frame. docs/rendering.md explains the order and the
// batching. All of it also works with no display: nothing is drawn then, and what is read back is black.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/image.h"
#include "engine/render/rect.h"

class Camera;
class Node;
class Texture;

struct FrameStats {
    int drawCalls = 0;
    int items = 0;
    int triangles = 0;
};

namespace Renderer {

// The roots that a frame updates and draws before the rest of the scene: the backdrops in sight of the first camera on
// the screen.
std::span<Node* const> BackdropsFirst();
// Sends those backdrops to the device, which fills them while the rest of the frame is updated.
void DrawBackdrops();
// Draws every shown camera into the game's screen in the window, all but what DrawBackdrops has sent. While the display
// is not drawing, only the cameras' image effects run.
void DrawFrame();
// Draws a camera into its `Target` now, even one that is disabled.
void DrawOffScreen(Camera& camera);
// Decodes and uploads a texture now, behind a loading view, rather than in the first frame that shows it.
void Preload(Texture& texture);
// Waits until the device has really drawn what it was given; for measurements.
void Finish();
// The bytes that the device keeps for pictures read from files, and how many it may keep before it gives up those
// that have not been drawn for a while.
size_t PictureBytes();
// What the frames so far have had to prepare besides drawing, for measurements.
struct Preparations {
    u64 glyphsRasterised = 0;
    int glyphCacheEmptied = 0;
    u64 pixelsSent = 0;  // To the device: pictures, and the glyphs' pages.
    u64 clears = 0;      // Of the screen, of cameras' views and of their own targets.
};
Preparations Prepared();
void SetPictureBudget(size_t bytes);

// What the window holds now: before it is presented, the frame as the last step drew it. Black when nothing draws.
Image ReadWindow();
// Draws the scene as it stands and reads it back, whole or a rectangle of screen pixels.
Image Screenshot();
Image Screenshot(const Rect& part);
Image ReadPixels(Texture& texture);

// Puts a frame together and counts it, without drawing it.
FrameStats MeasureFrame();

}  // namespace Renderer
