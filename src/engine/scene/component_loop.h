#pragma once

#include "base/types.h"

class Component;

// Calls the per-frame hooks of the shown components, in the order in which they were shown.
class ComponentLoop {
public:
    static void Enlist(Component& component);

    static void RunFirstFrames();
    static void RunUpdates(f32 delta);
    static void RunLateUpdates(f32 delta);

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
};
