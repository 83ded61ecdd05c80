#include "core/resolution.h"

#include "core/scene_obj_mgr.h"
#include "engine/os/display.h"

namespace Resolution {
namespace {

constexpr i32 WidestStandardScreen = 1280;

i32 screenWidth = 1280;
i32 screenHeight = 720;

}  // namespace

void GlobalInit() {
    Display::SetFullScreen(true);
    screenWidth = Display::Width();
    screenHeight = Display::Height();
    ResetViewport(true);
}

i32 GetScreenWidth() {
    return screenWidth;
}

i32 GetScreenHeight() {
    return screenHeight;
}

bool IsHD() {
    return screenWidth > WidestStandardScreen;
}

// The display hands out a 16:9 screen, and draws the bands beside or below it itself, or a wider one across which the
// camera keeps its 16:9 picture; either way the camera has the whole screen.
void ResetViewport(bool sixteenByNine) {
    if (const Ref<Camera> camera = SceneObjMgr::Instance().GetMainCamera()) {
        camera->FixedAspect = sixteenByNine ? DEFAULT_ASPECT : 0;
        camera->Viewport = UnitRect;
    }
}

void CheckResolution() {
    ResetViewport(true);
}

void SwitchFullscreen() {
    Display::SetFullScreen(!Display::IsFullScreen());
}

}  // namespace Resolution
