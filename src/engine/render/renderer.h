// Turns the scene into a picture, in the render phase of every frame. docs/rendering.md explains the order and the
// batching. All of it also works with no display: nothing is drawn then, and what is read back is black.
#pragma once

#include <cstddef>

#include "engine/render/image.h"
#include "engine/render/rect.h"

class Camera;
class Texture;

struct FrameStats {
    int drawCalls = 0;
    int items = 0;
    int triangles = 0;
};

namespace Renderer {

// Draws every shown camera into the game's screen in the window. While the display is not drawing, only the cameras'
// image effects run.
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

// Draws the scene as it stands and reads it back, whole or a rectangle of screen pixels.
Image Screenshot();
Image Screenshot(const Rect& part);
Image ReadPixels(Texture& texture);

// Puts a frame together and counts it, without drawing it.
FrameStats MeasureFrame();

}  // namespace Renderer
