#pragma once

#include <string>

#include "base/types.h"
#include "base/vector_math.h"

struct SDL_Window;

// A rectangle of the window's pixels, from its bottom left corner.
struct PixelArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelArea&) const = default;
};

// How the game's screen lies in the window. A desktop's is the largest 16:9 rectangle in it. A phone's is the whole
// window where that is 16:9 or wider, the pictures keeping their 16:9 across it, and a centred 16:9 band, with equal
// bands above and below, where the window is taller.
enum class ScreenShape : u8 { Desktop, Phone };

struct DisplayOptions {
    std::string Title;
    ScreenShape Shape = ScreenShape::Desktop;
    int Width = 1280;
    int Height = 720;
    bool AllowFullScreen = false;
    bool Offscreen = false;
};

// The window and its OpenGL ES 3 context. The game's screen lies in the window as its shape says. Until Open is
// called nothing is drawn, and the screen is 1280 x 720.
class Display {
public:
    static constexpr int MinWidth = 320;
    static constexpr int MinHeight = 180;

    // Throws std::runtime_error, with a line for the player, when there is no display or no GL.
    static void Open(const DisplayOptions& options);
    static void Close();
    static bool IsOpen();

    // False with no window, while minimised, and while drawing is switched off.
    static bool IsDrawing();
    static void SetDrawing(bool drawing);
    static void Present();

    // The size of the game's screen in pixels.
    static int Width() { return Screen().Width; }
    static int Height() { return Screen().Height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static PixelArea Screen();
    static PixelArea WholeWindow();
    // With no window: the size and shape to pretend.
    static void SetWindowSize(int width, int height);
    static void SetShape(ScreenShape shape);
    // Takes the size from the window.
    static void MeasureWindow();

    // Honoured only when the options allow it.
    static void SetFullScreen(bool fullScreen);
    static bool IsFullScreen();

    // Between window coordinates (from the top left, and not pixels on a dense display) and screen pixels.
    static Vec2 WindowToScreen(Vec2 point);
    static Vec2 ScreenToWindow(Vec2 point);

    // For the rest of engine/os. Null with no window.
    static SDL_Window* NativeWindow();
};
