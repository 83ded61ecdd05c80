// The screen as measured at the start, and the main camera's 16:9 picture on it.
#pragma once

#include "base/types.h"

namespace Resolution {

inline constexpr f32 DEFAULT_ASPECT = 1.7777778f;

void GlobalInit();

i32 GetScreenWidth();
i32 GetScreenHeight();
bool IsHD();

// Letter-boxes the main camera to 16:9, or gives it the whole screen.
void ResetViewport(bool sixteenByNine);
void CheckResolution();
void SwitchFullscreen();

}  // namespace Resolution
