/*
 * Runs one SDL window with its OpenGL ES 3 context, and works out which of its pixels the game's
 * screen covers. All state sits in one struct: Open fills it, MeasureWindow and SetWindowSize keep
 * its pixel size, and Close puts the defaults back, so sizes can be asked for with no window.
 * Hints and GL attributes are set before the window is made, because SDL reads them then. A step
 * of Open that fails goes through Fail, which closes what was opened and throws.
 */
#include "engine/os/display.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/os/input.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int AspectWidth = 16;
constexpr int AspectHeight = 9;

struct {
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    int Width = 1280;
    int Height = 720;
    bool Drawing = true;
    bool AllowFullScreen = false;
    ScreenShape Shape = ScreenShape::Desktop;
} display;

[[noreturn]] void Fail(const std::string& what) {
    // Copied before Close, whose SDL calls may replace the error text.
    const std::string cause = SDL_GetError();
    Display::Close();
    throw std::runtime_error(what + ": " + cause);
}

void StartVideo(bool offscreen) {
    // The override priority wins over an SDL_VIDEODRIVER in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With "1" SDL leaves SIGINT and SIGTERM alone, so they end an offscreen run directly; with
    // "0" it turns them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display");
    // With no display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable, so a driver named there counts as asked for.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // Puts the advice where Fail reads the cause.
        SDL_SetError("set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen");
        Fail("there is no display");
    }
}

void AskForGles3() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Vec2 PixelsPerWindowUnit() {
    int width = display.Width;
    int height = display.Height;
    if (display.Window)
        SDL_GetWindowSize(display.Window, &width, &height);
    // A window 1280 units wide with 2560 pixels gives 2; with no window the result is 1. The lower
    // bound of 1 prevents a division by zero.
    return Vec2(display.Width, display.Height) / Vec2(std::max(width, 1), std::max(height, 1));
}

// Pictures come and go by the megabyte, and a driver without a GPU keeps its copies of them in this process. Blocks
// that large are mapped apart, so that each goes back to the system when it is freed: left to itself, the allocator
// raises that limit as such blocks are freed and then keeps them in its heap, which only grows.
void MapLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int Large = 4 << 20;
    // Setting the threshold by hand also stops glibc from raising it by itself. 4 << 20 is 4 MiB.
    mallopt(M_MMAP_THRESHOLD, Large);
#endif
}

}  // namespace

void Display::Open(const DisplayOptions& options) {
    // Comes first, so that what the video driver allocates already falls under the limit.
    MapLargeBlocksApart();
    StartVideo(options.Offscreen);
    AskForGles3();
    display.AllowFullScreen = options.AllowFullScreen;
    display.Shape = options.Shape;
    display.Window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                         options.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (display.Window)
        display.Context = SDL_GL_CreateContext(display.Window);
    // Covers a failed window too, as the context is then still null.
    if (!display.Context)
        Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(display.Window, MinWidth, MinHeight);
    // SDL starts with its text input on; where that shows a screen keyboard it waits for a box's focus.
    if (Input::KeepsTextInputOn())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    SetFullScreen(true);
    // Measured last, since going full screen may have changed the size.
    MeasureWindow();
}

void Display::Close() {
    if (display.Context)
        SDL_GL_DeleteContext(display.Context);
    if (display.Window)
        SDL_DestroyWindow(display.Window);
    // Also brings back 1280 x 720 and the desktop shape, and makes a second Close find nothing to
    // delete.
    display = {};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOpen() {
    return display.Context != nullptr;
}

bool Display::IsDrawing() {
    return IsOpen() && display.Drawing;
}

void Display::SetDrawing(bool drawing) {
    display.Drawing = drawing;
}

void Display::Present() {
    if (IsDrawing())
        SDL_GL_SwapWindow(display.Window);
}

PixelArea Display::Screen() {
    // Compares the ratios by cross-multiplying, which keeps to whole numbers: 1920 x 1080 gives
    // 17280 on both sides and counts as wide.
    const bool wide = display.Width * AspectHeight >= display.Height * AspectWidth;
    if (display.Shape == ScreenShape::Phone && wide)
        return WholeWindow();
    // The side that is too long is cut and the rest shared equally. 1600 x 1200 gives 1600 x 900
    // at (0, 150), and 2000 x 900 gives 1600 x 900 at (200, 0).
    const int width = std::clamp(display.Height * AspectWidth / AspectHeight, 1, display.Width);
    const int height = std::clamp(display.Width * AspectHeight / AspectWidth, 1, display.Height);
    return {(display.Width - width) / 2, (display.Height - height) / 2, width, height};
}

PixelArea Display::WholeWindow() {
    return {0, 0, display.Width, display.Height};
}

void Display::SetWindowSize(int width, int height) {
    // At least 1, because the clamps in Screen need an upper bound no lower than their lower one.
    display.Width = std::max(width, 1);
    display.Height = std::max(height, 1);
}

void Display::SetShape(ScreenShape shape) {
    display.Shape = shape;
}

void Display::MeasureWindow() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(display.Window, &width, &height);
    SetWindowSize(width, height);
}

void Display::SetFullScreen(bool fullScreen) {
    if (display.AllowFullScreen)
        SDL_SetWindowFullscreen(display.Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::IsFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the mode that
    // SetFullScreen asks for.
    return display.Window && (SDL_GetWindowFlags(display.Window) & SDL_WINDOW_FULLSCREEN);
}

Vec2 Display::WindowToScreen(Vec2 point) {
    // Scales to pixels, turns y to count from the bottom, then takes off the screen's corner. In a
    // 1600 x 1200 desktop window with one pixel per unit, (0, 150) gives (0, 900), the screen's
    // top left.
    const Vec2 pixel = point * PixelsPerWindowUnit();
    return Vec2(pixel.x, static_cast<f32>(display.Height) - pixel.y) - Vec2(Screen().X, Screen().Y);
}

Vec2 Display::ScreenToWindow(Vec2 point) {
    // Undoes WindowToScreen by taking its steps in reverse: corner, flip, scale.
    const Vec2 pixel = point + Vec2(Screen().X, Screen().Y);
    return Vec2(pixel.x, static_cast<f32>(display.Height) - pixel.y) / PixelsPerWindowUnit();
}

SDL_Window* Display::NativeWindow() {
    return display.Window;
}
