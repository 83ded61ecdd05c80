// Starts and ticks the managers that run whatever the stage.
#pragma once

#include "base/types.h"

namespace GlobalUpdate {

void GlobalInit();
// Every 1/24 s.
void Update(f32 delta);
void OnLogicChange();

}  // namespace GlobalUpdate
