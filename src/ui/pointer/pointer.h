// Routes the pointer to hit areas and scroll views. The UI root drives it once a frame, before any update.
#pragma once

#include <optional>

#include "base/callback.h"
#include "engine/scene/node.h"

class Pointer {
public:
    // Told of every press and release, before the node's own handler. Empty space is reported as the UI root.
    static inline Listeners<Node&, bool> AnyPress;

    // Whether the latest press began on the UI. The table does not fire for such a press.
    static bool PressHitUi();

    // The node that a press at this screen point would reach; empty for none.
    static Ref<Node> HitTest(Vec2 screen);
    // A screen point at which a press reaches this node or, failing that, one inside it; empty when it is hidden,
    // covered, cut off, off the screen or not touchable.
    static std::optional<Vec2> FindPressPoint(const Node& node);

private:
    friend class UiRoot;

    static void Route();
    static void Press(Vec2 screen);
    static void Drag(Vec2 screen);
    static void Release(Vec2 screen);
    static void Hover(Vec2 screen);
};
