// The question that the cannon asks at every turn.
#pragma once

#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"

inline bool IsTableOf(GroupRoomType group) {
    const Ref<SceneLogic> table = SceneRuntime::SceneLogic();
    return table && table->GetGroupRoomType() == group;
}
