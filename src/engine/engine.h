#pragma once

#include "base/callback.h"

// Where in a frame a listener runs. One frame is:
//
//   time, input state, finished requests
//   Input        pointer routing, and so click handlers
//   first frames, updates, routines and timers, late updates
//   LateUpdate   deferred layout
//   Render       also when nothing is drawn; see Display::IsDrawing
//   end-of-frame routines
//   destroyed nodes are freed
//   FrameEnd     for whoever else has to free things late
enum class FramePhase { Input, LateUpdate, Render, FrameEnd };

// The frame step. The main loop calls it in play, and the rig in tests.
class Engine {
public:
    static void Step();
    static Listeners<>& On(FramePhase phase);

    // Passed on to every component, shown or not.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    // The main loop ends after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    // Tells every component, destroys all nodes, and ends all routines and jobs. The engine can then be used afresh.
    static void Shutdown();

private:
    static void EndFrame();
};
