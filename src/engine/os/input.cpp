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
    // The keys fed before it that are still to be handed over.
    size_t KeysBefore;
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
        return event.Type == KeyEvent::Kind::Key && event.Pressed == key && !event.Repeat && !event.Taken;
    });
}

std::span<const KeyEvent> Input::KeyEvents() {
    return current.Keys;
}

void Input::TakeKey(size_t index) {
    if (index < current.Keys.size())
        current.Keys[index].Taken = true;
}

// SDL makes text of the keys only while its text input is on, and switching it off drops the text that it has queued.
// Switched with the box's focus, it would be off for the keys that share a batch with the press that focuses a box,
// which the loop has read before the press is routed, and it would drop those queued behind a press that blurs one. So
// on a desktop it is always on, and the engine drops the text that no box takes. Where the screen shows a keyboard, it
// is what brings that keyboard up, and it goes with the box's focus.
bool Input::KeepsTextInputOn() {
    return !SDL_HasScreenKeyboardSupport();
}

bool Input::MakesText() {
    return KeepsTextInputOn() || current.TakingText;
}

void Input::BeginTextInput(Vec2 fieldMin, Vec2 fieldMax) {
    current.TakingText = true;
    if (!Display::IsOpen())
        return;
    // An input method puts its candidates by the field.
    const Vec2 topLeft = Display::ScreenToWindow({fieldMin.x, fieldMax.y});
    const Vec2 size = Display::ScreenToWindow({fieldMax.x, fieldMin.y}) - topLeft;
    SDL_Rect field{Truncate<int>(topLeft.x), Truncate<int>(topLeft.y), Truncate<int>(size.x), Truncate<int>(size.y)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void Input::EndTextInput() {
    current.TakingText = false;
    current.Composition.clear();
    if (Display::IsOpen() && !MakesText())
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
        coming.Buttons.push_back({position, held, coming.Keys.size()});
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

// The UI routes a frame's button change before it hands out the frame's keys, and a press may move the keyboard to
// another box or away from all of them. So that each key lands where the keyboard was when it was typed, a frame takes
// at most one button change, and only as its first event: keys fed before a change get a frame of their own ahead of
// it, and the keys fed after it, up to the next change, come with it. A slow frame's batch of a tap, a line and a tap
// on Send is then handed over in its order: the focusing press, the line, the press that blurs.
void Input::BeginFrame() {
    current.Changed = !coming.Buttons.empty() && coming.Buttons.front().KeysBefore == 0;
    current.Position = coming.Position;
    if (current.Changed) {
        current.Position = coming.Buttons.front().Position;
        current.Held = coming.Buttons.front().Held;
        coming.Buttons.erase(coming.Buttons.begin());
    } else if (!coming.Buttons.empty()) {
        current.Position = coming.Buttons.front().Position;
    }
    current.Wheel = std::exchange(coming.Wheel, 0.0f);

    const size_t keys = coming.Buttons.empty() ? coming.Keys.size() : coming.Buttons.front().KeysBefore;
    const auto taken = coming.Keys.begin() + static_cast<std::ptrdiff_t>(keys);
    current.Keys.assign(std::make_move_iterator(coming.Keys.begin()), std::make_move_iterator(taken));
    coming.Keys.erase(coming.Keys.begin(), taken);
    for (ButtonChange& change : coming.Buttons)
        change.KeysBefore -= keys;
}

void Input::Reset() {
    current = {};
    coming = {};
}
