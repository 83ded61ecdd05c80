#include "engine/os/input.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "base/numbers.h"
#include "engine/os/display.h"

namespace {

struct ButtonChange {
    Vec2 Position;
    bool Held;
};

struct {
    Vec2 Position{0};
    bool Held = false;
    bool Changed = false;
    f32 Wheel = 0;
    std::vector<KeyEvent> Keys;
    std::string Composition;
    bool TakingText = false;
    std::string Clipboard;
} current;

struct {
    Vec2 Position{0};
    bool Held = false;
    std::vector<ButtonChange> Buttons;
    f32 Wheel = 0;
    std::vector<KeyEvent> Keys;
} coming;

}  // namespace

Vec2 Input::PointerPosition() {
    return current.Position;
}

bool Input::IsPointerHeld() {
    return current.Held;
}

bool Input::PointerWentDown() {
    return current.Changed && current.Held;
}

bool Input::PointerWentUp() {
    return current.Changed && !current.Held;
}

f32 Input::Wheel() {
    return current.Wheel;
}

bool Input::KeyWentDown(Key key) {
    return std::ranges::any_of(current.Keys, [key](const KeyEvent& event) {
        return event.Type == KeyEvent::Kind::Key && event.Pressed == key && !event.Repeat;
    });
}

std::span<const KeyEvent> Input::KeyEvents() {
    return current.Keys;
}

void Input::BeginTextInput(Vec2 fieldMin, Vec2 fieldMax) {
    current.TakingText = true;
    if (!Display::IsOpen())
        return;
    const Vec2 topLeft = Display::ScreenToWindow({fieldMin.x, fieldMax.y});
    const Vec2 size = Display::ScreenToWindow({fieldMax.x, fieldMin.y}) - topLeft;
    SDL_Rect field{Truncate<int>(topLeft.x), Truncate<int>(topLeft.y), Truncate<int>(size.x), Truncate<int>(size.y)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void Input::EndTextInput() {
    current.TakingText = false;
    current.Composition.clear();
    if (Display::IsOpen())
        SDL_StopTextInput();
}

bool Input::IsTakingText() {
    return current.TakingText;
}

const std::string& Input::Composition() {
    return current.Composition;
}

std::string Input::Clipboard() {
    if (!Display::IsOpen())
        return current.Clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    current.Clipboard = text;
    if (Display::IsOpen())
        SDL_SetClipboardText(text.c_str());
}

void Input::FeedPointerMove(Vec2 position) {
    coming.Position = position;
}

void Input::FeedPointerButton(Vec2 position, bool held) {
    coming.Position = position;
    if (std::exchange(coming.Held, held) != held)
        coming.Buttons.push_back({position, held});
}

void Input::FeedWheel(f32 notches) {
    coming.Wheel += notches;
}

void Input::FeedKey(Key key, bool shift, bool repeat) {
    coming.Keys.push_back({.Type = KeyEvent::Kind::Key, .Pressed = key, .Shift = shift, .Repeat = repeat});
}

void Input::FeedText(std::string text) {
    current.Composition.clear();
    coming.Keys.push_back({.Type = KeyEvent::Kind::Text, .Text = std::move(text)});
}

void Input::FeedComposition(std::string text) {
    current.Composition = std::move(text);
}

void Input::BeginFrame() {
    current.Changed = !coming.Buttons.empty();
    current.Position = coming.Position;
    if (current.Changed) {
        current.Position = coming.Buttons.front().Position;
        current.Held = coming.Buttons.front().Held;
        coming.Buttons.erase(coming.Buttons.begin());
    }
    current.Wheel = std::exchange(coming.Wheel, 0.0f);
    current.Keys.swap(coming.Keys);
    coming.Keys.clear();
}

void Input::Reset() {
    current = {};
    coming = {};
}
