// Routes the pointer to hit areas and scroll views. The UI root drives it once a frame, before any update.
#pragma once

#include <optional>

#include "base/callback.h"
#include "engine/scene/node.h"

//
// A press within DoubleClickMs and a few units of the press before it is the rest of that gesture, a double click or a
// double tap: it goes where the gesture's first press went, if that control has stayed shown and is still in front
// there, and otherwise to nothing. So a double click on a window's OK closes the window and leaves what it uncovered
// untouched, and a window that came up under the finger meanwhile takes nothing of it. A gesture whose first press
// went to empty space goes on there while nothing has come up. A press that turned into a drag ends its gesture.
class Pointer {
public:
    // Half a second: what desktops and phones give a double click unless the player changes it. A player who means a
    // second press after a window has changed pauses longer than that to read it.
    static constexpr i64 DoubleClickMs = 500;

    // Told of every press and release, before the node's own handler. Empty space is reported as the UI root, and so
    // is the rest of a double click that goes to nothing; PressHitUi() tells the two apart.
    static inline Listeners<Node&, bool> AnyPress;

    // Whether the latest press began on the UI, or was the rest of a double click that went to nothing. The table does
    // not fire for such a press.
    static bool PressHitUi();

    // Says that what lies under the finger now means something else, although its controls have stayed shown: a
    // dialog that puts its next question in place of the last. The rest of a double click under way goes to nothing.
    static void EndGesture();

    // The node that a press at this screen point would reach; empty for none.
    static Ref<Node> HitTest(Vec2 screen);
    // A screen point at which a press reaches this node or, failing that, one inside it; empty when it is hidden,
    // covered, cut off, off the screen or not touchable.
    static std::optional<Vec2> FindPressPoint(const Node& node);

private:
    friend class UiRoot;

    // A new UI root starts with no gesture under way.
    static void Reset();
    static void Route();
    static void Press(Vec2 screen);
    static void Drag(Vec2 screen);
    static void Release(Vec2 screen);
    static void Hover(Vec2 screen);
};
