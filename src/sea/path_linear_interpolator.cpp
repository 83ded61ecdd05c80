/*
 * Turns a path time into a position, a rotation and a relative speed by blending the two samples
 * around it. The getters by time share SegmentAt, so they agree on the bracketing samples and on
 * both ends of the path. The free functions at the end build on GetPos.
 */
#include "sea/path_linear_interpolator.h"

#include <cmath>

#include "sea/near_plane.h"

namespace {

// The two samples around a path time, and how far it is from the one to the other.
struct Segment {
    const SplineSampleData& from;
    const SplineSampleData& to;
    f32 fraction;

    Vec3 Position() const { return from.pos + (to.pos - from.pos) * fraction; }
    f32 TimeScaling() const { return from.timeScaling + (to.timeScaling - from.timeScaling) * fraction; }
};

// The segment refers into the samples, so it must be used before they change. Of 4 samples, time
// 0.625 gives place 2.5, halfway from sample 2 to sample 3.
Segment SegmentAt(const std::vector<SplineSampleData>& samples, f32 time) {
    static const SplineSampleData none;
    // Tested first, because size() - 1 would wrap on an empty list.
    if (samples.empty())
        return {none, none, 0};
    const f32 place = time > 0 ? static_cast<f32>(samples.size()) * time : 0;
    if (place >= static_cast<f32>(samples.size() - 1))
        return {samples.back(), samples.back(), 0};
    const auto index = static_cast<size_t>(place);
    return {samples[index], samples[index + 1], place - static_cast<f32>(index)};
}

}  // namespace

SplineSampleData PathLinearInterpolator::GetPosRotTimeScaling(f32 time) const {
    const Segment segment = SegmentAt(m_SplineDataList, time);
    if (segment.fraction == 0)
        return segment.from;
    return {.pos = segment.Position(),
            .rot = glm::slerp(segment.from.rot, segment.to.rot, segment.fraction),
            .timeScaling = segment.TimeScaling(),
            .nodeIdx = segment.from.nodeIdx};
}

Vec3 PathLinearInterpolator::GetPos(f32 time) const {
    return SegmentAt(m_SplineDataList, time).Position();
}

f32 PathLinearInterpolator::GetTimeScaling(f32 time, i16& nodeIdx) const {
    const Segment segment = SegmentAt(m_SplineDataList, time);
    nodeIdx = segment.from.nodeIdx;
    return segment.TimeScaling();
}

const LinearNodeData* PathLinearInterpolator::GetNode(int n) const {
    return n >= 0 && static_cast<size_t>(n) < m_NodeList.size() ? &m_NodeList[static_cast<size_t>(n)] : nullptr;
}

f32 Utility::GetPathTimeByDist(f32 startX, f32 curX, const PathLinearInterpolator& path) {
    constexpr f32 ProbeTime = 0.01666f;
    // Measures how far x falls in one short step and extends that linearly. If x falls by 2, a
    // fish at 14 behind a front at 10 gets -4 / 2 * 0.01666, about -0.033.
    const f32 probed = path.GetPos(0).x - path.GetPos(ProbeTime).x;
    const f32 time = probed != 0 ? (startX - curX) / probed * ProbeTime : 0;
    return std::isfinite(time) ? time : 0;
}

bool BeginsInView(const PathLinearInterpolator& path) {
    return NearPlane::InView(NearPlane::Project(path.ToWorld(path.GetPos(0))));
}
