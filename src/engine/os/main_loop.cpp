/*
 * Each pass drains SDL's event queue, then steps the engine, presents the picture and sleeps until
 * the next frame is due. Events are translated before the step, so input waits in Input's feed
 * until the engine takes it. Minimising flips the Display's drawing flag, which also selects the
 * slower pace. A quit request still lets the pass in progress finish, as it is tested only between
 * passes.
 */
#include "engine/os/main_loop.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/os/device.h"
#include "engine/os/display.h"
#include "engine/os/input.h"

namespace {

// Still often enough to keep the connection's queues empty.
constexpr int MinimisedFrameRate = 10;

struct KeyBinding {
    SDL_Keycode Code;
    Key Meaning;
    bool NeedsControl = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
};

// Bindings that need control are skipped without it, so a plain "a" feeds no key and arrives only
// as text, while control with "a" feeds SelectAll. The other bindings match with or without
// control.
void HandleKey(const SDL_KeyboardEvent& event) {
    const bool control = event.keysym.mod & KMOD_CTRL;
    for (const KeyBinding& binding : KeyBindings)
        if (binding.Code == event.keysym.sym && (control || !binding.NeedsControl))
            Input::FeedKey(binding.Meaning, event.keysym.mod & KMOD_SHIFT, event.repeat);
}

void SetMinimised(bool minimised) {
    // Equal values mean a real change, as one flag is the opposite of the other. When SHOWN
    // follows RESTORED, the second finds drawing already on and sends no second notification.
    if (minimised != Display::IsDrawing())
        return;
    Display::SetDrawing(!minimised);
    Engine::NotifyPause(minimised);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return Display::MeasureWindow();
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Engine::NotifyFocus(true);
        // If the button is already up, FeedPointerButton records no change, so this makes no stray
        // release.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, and the cannon would fire for ever.
            Input::FeedPointerButton(Input::PointerPosition(), false);
            return Engine::NotifyFocus(false);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Engine::RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window);
        case SDL_MOUSEMOTION:
            return Input::FeedPointerMove(Display::WindowToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The state is 1 for pressed and 0 for released, so it serves as the held flag for
            // both event types.
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::FeedPointerButton(Display::WindowToScreen({event.button.x, event.button.y}), event.button.state);
            return;
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        case SDL_TEXTEDITING:
            return Input::FeedComposition(event.edit.text);
    }
}

}  // namespace

void RunMainLoop() {
    using namespace std::chrono;
    for (auto due = steady_clock::now(); !Engine::IsQuitRequested();) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            HandleEvent(event);
        Engine::Step();
        Display::Present();

        const int rate = Display::IsDrawing() ? Device::TargetFrameRate() : MinimisedFrameRate;
        // Due times advance by whole frame lengths, so small sleep errors do not add up. At 50
        // frames a second a due time of 100 ms becomes 120; if the clock already shows 135, it
        // becomes 135, and the lost time is not made up by a burst of frames. The rate divides an
        // integer and must be above zero.
        due = std::max(due + nanoseconds(1s) / rate, steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}
