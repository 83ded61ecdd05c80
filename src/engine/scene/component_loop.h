#pragma once

#include <span>

#include "base/types.h"

class Component;
class Node;

// Calls the per-frame hooks of the shown components, in the order in which they were shown, but for those that a frame
// updates first.
class ComponentLoop {
public:
    static void Enlist(Component& component);

    static void RunFirstFrames();
    // Updates the components below `roots` now, in the order of the tree; RunUpdates passes them over in this frame.
    static void RunUpdatesFirst(f32 delta, std::span<Node* const> roots);
    static void RunUpdates(f32 delta);
    static void RunLateUpdates(f32 delta);

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
};
