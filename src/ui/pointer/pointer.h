// Routes the pointer to hit areas and scroll views. The UI root drives it once a frame, before any update.
#pragma once

#include <optional>

#include "base/callback.h"
#include "engine/scene/node.h"

class HitArea;

// A press goes to the control under it, unless what takes presses at that point changed less than SettleMs ago: a
// window, pop-up, dialog, panel or overlay came up there, or one that stood there went away, on a press or by itself.
// Such a press goes to nothing, counts as on the UI and fires nothing at the table: the player aimed it at what stood
// there before, or it was on its way as the new thing came. A control that stays where it is takes every press, the
// second of a double click among them, and its binding drops what it must; so neighbours keep their quick taps and a
// stepper counts each one. A row that a list scrolls out of its frame comes and goes unseen, and a tip, an effect or an
// animation that takes no press is not there for the pointer at all.
class Pointer {
public:
    // Half a second: how long a player takes to see that something has come up or gone, and what desktops and phones
    // give a double click unless the player changes it.
    static constexpr i64 SettleMs = 500;

    // Told of every press and release, before the node's own handler. Empty space is reported as the UI root, and so
    // is a press where something has just come or gone; PressHitUi() tells the two apart.
    static inline Listeners<Node&, bool> AnyPress;
    // Told of every click, before the node's own handler.
    static inline Listeners<Node&> AnyClick;

    // Whether the latest press began on the UI, or came where something had just come or gone. The table does not
    // fire for such a press.
    static bool PressHitUi();
    // The moment, on the frame clock, from which a press at this screen point lands on what stands there: no later
    // than now where it would land now.
    static i64 SettledAtMs(Vec2 screen);

    // The node that a press at this screen point would reach; empty for none.
    static Ref<Node> HitTest(Vec2 screen);
    // A screen point at which a press reaches this node or, failing that, one inside it; empty when it is hidden,
    // covered, cut off, off the screen or not touchable.
    static std::optional<Vec2> FindPressPoint(const Node& node);

private:
    friend class UiRoot;
    friend class HitArea;

    // A new UI root starts with nothing that has come or gone.
    static void Reset();
    static void Route();
    static void Press(Vec2 screen);
    static void Drag(Vec2 screen);
    static void Release(Vec2 screen);
    static void Hover(Vec2 screen);
    // Told by each hit area as it starts or stops taking presses.
    static void Came(HitArea& area);
    static void Went(HitArea& area);
};
