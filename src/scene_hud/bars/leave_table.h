// The way out of a table, for the bars' buttons and dialogs.
#pragma once

#include "core/overlay/ui_common_hint_wnd.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"

inline void LeaveRunningTable() {
    if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic())
        scene->BackToHall();
}

// A dialog button that leaves this table, and does nothing once it has ended.
inline HintButton LeaveButton(std::function<void()> first = [] {}) {
    return {.Clicked = {SceneRuntime::SceneLogic(), [first] {
                            first();
                            LeaveRunningTable();
                        }}};
}
