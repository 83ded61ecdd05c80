// Turns authored curves into the sampled paths of the path file.
#pragma once

#include <functional>

#include "sea/path_data.h"
#include "sea/path_file.h"

namespace paths {

// How a curve is laid into the sea. Curves are drawn from left to right, with the view reaching from -1 to 1.
struct Placement {
    f32 Depth = 1000;
    f32 Margin = 0;  // How far beyond the view the path begins and ends, in world units.
    bool Leftward = false;
    bool Upright = false;  // Fish stay level instead of pitching along the curve.
};

// A curve whose first point is well inside the view begins there, as a summoned fish does; every other end is led
// straight on until it is out of sight.
PathLinearInterpolator SamplePath(const PathData& curve, const Placement& placement);

// The paths of a school: copies of one path, each keeping its own place and straying a little from it.
PathFile::Paths FanOut(const PathData& curve, const Placement& placement, const PathGroup& fan);

// A path about the origin, from a position for each time from 0 to 1.
PathLinearInterpolator SampleShape(int sampleCount, const std::function<Vec3(f32)>& shape);

// The same path as a player in the top row sees it: mirrored in y, with the fish still the right way up.
PathLinearInterpolator Inverse(PathLinearInterpolator path);

// Point `index` of `count` spread evenly, but without rows, over the unit disc.
Vec2 SpreadOverDisc(int index, int count);

}  // namespace paths
