#pragma once

#include <span>
#include <string>

#include "base/types.h"
#include "base/vector_math.h"

// The keys that the game and its text fields know. The last four are the system's editing shortcuts.
enum class Key : u8 {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

// One thing done at the keyboard.
struct KeyEvent {
    enum class Kind : u8 { Key, Text };

    Kind Type = Kind::Key;
    Key Pressed = Key::Escape;
    bool Shift = false;
    bool Repeat = false;
    std::string Text;
    // A control has acted on it (Input::TakeKey).
    bool Taken = false;
};

// The pointer and the keyboard as of this frame. Positions are screen pixels from the bottom left.
class Input {
public:
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    // At most one of them in a frame: a quicker click is spread over two.
    static bool PointerWentDown();
    static bool PointerWentUp();
    // Notches turned in this frame; positive away from the player.
    static f32 Wheel();

    // Not true for the repeats of a held key, nor for a key that a control has taken.
    static bool KeyWentDown(Key key);
    // Keys, repeats and typed text, in the order in which they came. They follow this frame's button change, if any,
    // and come before the next one: a frame hands over no key that was typed before the press it reports.
    static std::span<const KeyEvent> KeyEvents();
    // The control that acts on a key of this frame, a text box that has the keyboard, takes it before the components
    // update, so that nothing else acts on it as well. That is what makes the back key (Escape) first put the keyboard
    // away, and only the next one go to the game.
    static void TakeKey(size_t index);

    // A box has the keyboard between these two. The field's corners tell an input method where to put its candidates.
    // Typed text is reported all the same on a desktop, and whoever reads KeyEvents drops what no box takes.
    static void BeginTextInput(Vec2 fieldMin, Vec2 fieldMax);
    static void EndTextInput();
    static bool IsTakingText();
    // Whether the window's text input stays on with no box focused: true unless it is what shows a screen keyboard.
    static bool KeepsTextInputOn();
    // Whether the window makes text of the keys typed now.
    static bool MakesText();
    // What an input method is composing and has not yet committed.
    static const std::string& Composition();

    // With no window the clipboard is the program's own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    // What the main loop, or a test, reports. It shows from the next frame on.
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerButton(Vec2 position, bool held);
    static void FeedWheel(f32 notches);
    static void FeedKey(Key key, bool shift = false, bool repeat = false);
    static void FeedText(std::string text);
    static void FeedComposition(std::string text);

private:
    friend class Engine;

    static void BeginFrame();
    static void Reset();
};
