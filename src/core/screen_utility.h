// The functions of Utility that need the screen, a camera or the network.
#pragma once

#include <optional>
#include <string>

#include "base/utility.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

class Widget;

namespace Utility {

// The corners of the main camera's near plane, with z as the distance in front of it. GlobalInit measures them.
inline Vec3 NearLeftTopPoint{0};
inline Vec3 NearRightBottomPoint{0};
void GlobalInit();

bool IsInScreen(Vec2 screen);

// False for a fish so far below a cannon that it cannot aim there, unless the fish is right beside it.
bool CheckLauncherAngle(Vec2 fishScreen, Vec2 fishView, Vec2 cannonScreen, Vec2 cannonView);

// In whole screen pixels.
Rect GetUIScreenRect(const Widget& widget);

// How many samples a stretch of a fish's path needs: one, however long it is.
constexpr i32 ComputePathSampleCount(f32 /*distance*/) {
    return 1;
}

Image ScaleTexture(const Image& picture, f32 factor);

// The address as the resolver gives it, which on an IPv6-only network is not the dotted one.
std::optional<std::string> IpToStringType(u32 address);

}  // namespace Utility
