/*
 * Converts and tests screen positions, mostly with the cameras that SceneObjMgr holds, and also
 * scales pictures and resolves addresses. GlobalInit and GetUIScreenRect use their camera
 * directly, so SceneObjMgr must have found the scene's objects before either is called.
 */
#include "core/screen_utility.h"

#include "base/numbers.h"
#include "core/scene_obj_mgr.h"
#include "engine/net/network.h"
#include "engine/os/display.h"
#include "ui/widgets/widget.h"

namespace Utility {

void GlobalInit() {
    const Mat4 clipToView = glm::inverse(SceneObjMgr::Instance().GetMainCamera()->ProjectionMatrix());
    // Takes a corner of clip space back to view space, where z = -1 is the near plane. The camera
    // looks along negative z, so the sign is turned to give a distance, and dividing by w undoes
    // the projection.
    const auto nearCorner = [&](f32 x, f32 y) {
        const Vec4 corner = clipToView * Vec4(x, y, -1, 1);
        return Vec3(corner.x, corner.y, -corner.z) / corner.w;
    };
    NearLeftTopPoint = nearCorner(-1, 1);
    NearRightBottomPoint = nearCorner(1, -1);
}

bool IsInScreen(Vec2 screen) {
    const Vec2 size = Display::Size();
    return screen.x >= 0 && screen.x <= size.x && screen.y >= 0 && screen.y <= size.y;
}

// A unit vector with y = -0.5 points 30 degrees below the horizontal, which is the lowest aim
// allowed. A fish 45 degrees below has y of about -0.71 and passes only within 0.07 of the cannon
// in view units, as 0.07 squared is 0.0049.
bool CheckLauncherAngle(Vec2 fishScreen, Vec2 fishView, Vec2 cannonScreen, Vec2 cannonView) {
    constexpr f32 LOCK_FISH_DIST_SQR = 0.0049f;
    const Vec2 apart = fishView - cannonView;
    return SafeNormalize(fishScreen - cannonScreen).y >= -0.5f || glm::dot(apart, apart) <= LOCK_FISH_DIST_SQR;
}

Rect GetUIScreenRect(const Widget& widget) {
    const Ref<Camera> camera = SceneObjMgr::Instance().UICamera();
    const Rect world = widget.WorldRect();
    const Vec2 min = camera->WorldToScreen(Vec3(world.Min(), 0));
    const Vec2 max = camera->WorldToScreen(Vec3(world.Max(), 0));
    // The size is cut toward zero: edges at 10.5 and 50.25 give a width of 39.
    return Rect::FromCorners(min, min + glm::trunc(max - min));
}

Image ScaleTexture(const Image& picture, f32 factor) {
    const auto scaled = [&](int side) { return Truncate<int>(static_cast<f32>(side) * factor); };
    return picture.Resized(scaled(picture.Width()), scaled(picture.Height()));
}

// Several addresses may come back, and the first is taken; none gives nullopt.
std::optional<std::string> IpToStringType(u32 address) {
    const auto addresses = Network::Resolve(IPToString(address));
    if (addresses.empty())
        return std::nullopt;
    return addresses.front();
}

}  // namespace Utility
