/*
 * Converts authored curves into evenly spaced samples. A curve is scaled to the view at its depth,
 * traced finely as a spline, led out of sight at its ends, measured, and then resampled by
 * distance. FanOut makes the trace once and shifts a copy for each path of a school before
 * resampling. Trace points refer to events inside the PathData, so the curve must outlive its
 * traces.
 */
#include "tools/paths/sampling.h"

#include <algorithm>
#include <cmath>

#include "sea/cr_path.h"
#include "sea/near_plane.h"

namespace paths {
namespace {

// In world units; at this spacing the corners between samples stay below a pixel.
constexpr f32 SampleSpacing = 22;
constexpr int TraceStepsPerSegment = 24;
// Limits the tilt to 60 degrees either way, even where the curve is steeper.
constexpr f32 MaxPitch = Pi / 3;

// A point of a finely traced curve.
struct TracePoint {
    Vec3 Position;
    f32 TimeFactor = 1;
    // Null where nothing happens; otherwise it points into the curve's own list of points.
    const PathPoint* Event = nullptr;
    // Length along the trace up to this point, valid only after Measure has run.
    f32 Distance = 0;
};

using Trace = std::vector<TracePoint>;

// The farther away the depth, the smaller its scale and the larger the part of the world in view,
// hence the division.
Vec2 HalfView(f32 depth) {
    return Vec2(NearPlane::HalfWidth, NearPlane::HalfHeight) / NearPlane::ScaleAt(depth);
}

Trace TraceCurve(const PathData& curve, const Vec2& halfView) {
    const std::vector<PathPoint>& points = curve.m_Points;
    std::vector<Vec3> knots;
    knots.reserve(points.size() + 2);
    for (const PathPoint& point : points)
        knots.push_back(point.Position * Vec3(halfView, 0));
    // The spline needs a neighbour on each side of a segment, so both ends are extended by
    // reflection: knots at x 0 and 10 gain one at -10 and one at 20. From here on, point i is knot
    // i + 1.
    knots.insert(knots.begin(), 2.f * knots[0] - knots[1]);
    knots.push_back(2.f * knots.back() - knots[knots.size() - 2]);

    Trace trace;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Mat4 segment = CRPath::Segment(knots[i], knots[i + 1], knots[i + 2], knots[i + 3]);
        for (int step = 0; step < TraceStepsPerSegment; ++step) {
            // t stops short of 1, because the next segment begins with that very point; the last
            // point of the curve is added after the loop.
            const f32 t = static_cast<f32>(step) / TraceStepsPerSegment;
            const bool hasEvent = step == 0 && points[i].StayType != PathEventType::EVENT_NONE;
            trace.push_back({CRPath::GetPos(t, segment),
                             Lerp(points[i].TimeFactor, points[i + 1].TimeFactor, glm::smoothstep(0.f, 1.f, t)),
                             hasEvent ? &points[i] : nullptr});
        }
    }
    trace.push_back({knots[points.size()], points.back().TimeFactor});
    return trace;
}

// Where a straight line from `inner` through `end` leaves the given rectangle.
TracePoint LeadOut(const TracePoint& inner, const TracePoint& end, const Vec2& bounds) {
    // The two points must differ, or there is no direction to normalise.
    const Vec3 step = glm::normalize(end.Position - inner.Position);
    Vec3 position = end.Position + step;
    // Walks one unit at a time until either coordinate is out of bounds, which is enough to be out
    // of view.
    while (std::abs(position.x) < bounds.x && std::abs(position.y) < bounds.y)
        position += step;
    return {position, end.TimeFactor};
}

bool IsSummons(const PathData& curve) {
    const Vec3& first = curve.m_Points.front().Position;
    // A first point on the edge, such as (-1, 0), gives exactly 1 and does not count as inside.
    return std::max(std::abs(first.x), std::abs(first.y)) < 1;
}

Trace TraceAcrossView(const PathData& curve, const Placement& placement) {
    const Vec2 halfView = HalfView(placement.Depth);
    Trace trace = TraceCurve(curve, halfView);
    trace.push_back(LeadOut(trace[trace.size() - 2], trace.back(), halfView + placement.Margin));
    // The front end is led out backwards, from the second point through the first.
    if (!IsSummons(curve))
        trace.insert(trace.begin(), LeadOut(trace[1], trace[0], halfView + placement.Margin));
    return trace;
}

// Has to run after points are added or moved, since SampleAt searches by these distances.
void Measure(Trace& trace) {
    for (size_t i = 1; i < trace.size(); ++i)
        trace[i].Distance = trace[i - 1].Distance + glm::distance(trace[i - 1].Position, trace[i].Position);
}

SplineSampleData SampleAt(const Trace& trace, f32 distance, bool upright) {
    // The search leaves out the first and last points, so the result always has a predecessor and
    // is never past the end. With distances 0, 10 and 30, a distance of 15 falls between the last
    // two, a quarter of the way along.
    const auto to = std::ranges::lower_bound(trace.begin() + 1, trace.end() - 1, distance, {}, &TracePoint::Distance);
    const auto from = to - 1;
    const f32 t = Fraction(distance - from->Distance, to->Distance - from->Distance);
    const Vec3 heading = to->Position - from->Position;
    const f32 pitch = upright ? 0 : std::clamp(std::atan2(heading.y, heading.x), -MaxPitch, MaxPitch);
    return {Lerp(from->Position, to->Position, t), glm::angleAxis(pitch, Vec3(0, 0, 1)),
            Lerp(from->TimeFactor, to->TimeFactor, t)};
}

// An event's node covers a single sample. A client that joins while a fish is on that node plays the event, so the
// shorter the stretch, the less there is to correct.
void AddEvents(const Trace& trace, f32 spacing, PathLinearInterpolator& path) {
    // Index 0 is taken by an empty node, so that a sample's nodeIdx of 0 can mean no event.
    path.m_NodeList.emplace_back();
    for (const TracePoint& point : trace) {
        if (!point.Event)
            continue;
        // The event moves to the nearest sample: at distance 45 with a spacing of 20, that is
        // sample 2.
        const auto sample = static_cast<size_t>(std::lround(point.Distance / spacing));
        path.m_SplineDataList.at(sample).nodeIdx = static_cast<i16>(path.m_NodeList.size());
        path.m_NodeList.push_back({point.Event->StayType, static_cast<u16>(point.Event->StayTimes)});
        path.m_HasPathEvent = true;
    }
}

void SetLength(PathLinearInterpolator& path, f32 length) {
    // The last sample is reached one step before the path time ends.
    const auto count = static_cast<f32>(path.m_SplineDataList.size());
    path.m_MaxDistance = length;
    // With 11 samples over a length of 100, this gives 110, or 10 for each sample. At least two
    // samples are needed, or the divisor is zero.
    path.m_SampleMaxDistance = length * count / (count - 1);
}

PathLinearInterpolator Resample(Trace trace, const Placement& placement) {
    Measure(trace);
    const f32 length = trace.back().Distance;
    // Rounding up keeps the spacing at or below the limit while both ends are hit exactly: a
    // length of 100 takes 5 steps of 20, which makes 6 samples.
    const f32 steps = std::ceil(length / SampleSpacing);

    PathLinearInterpolator path;
    for (f32 step = 0; step <= steps; ++step)
        path.m_SplineDataList.push_back(SampleAt(trace, length * step / steps, placement.Upright));
    // Events mark existing samples and the length depends on their number, so both steps follow
    // the sampling.
    AddEvents(trace, length / steps, path);
    SetLength(path, length);

    // Formations need every path to set off along its own +x, so a leftward one is turned round as a whole.
    path.m_WorldRotation = placement.Leftward ? Quat(0, 0, 1, 0) : Quat();
    path.m_WorldMatrix = glm::mat4_cast(path.m_WorldRotation);
    path.SetWorldPosition({0, 0, placement.Depth});
    return path;
}

}  // namespace

PathLinearInterpolator SamplePath(const PathData& curve, const Placement& placement) {
    return Resample(TraceAcrossView(curve, placement), placement);
}

PathFile::Paths FanOut(const PathData& curve, const Placement& placement, const PathGroup& fan) {
    constexpr Vec2 SchoolShape(1, 0.45f);
    constexpr f32 StrayWavelength = 260;

    Placement widened = placement;
    // A path may be shifted inwards by the radius and the stray, so the shared trace begins that
    // much farther out to keep the requested margin.
    widened.Margin += fan.m_PathRadius + fan.m_OffsetRadius;
    const Trace middle = TraceAcrossView(curve, widened);

    PathFile::Paths school;
    for (int i = 0; i < fan.m_PathCount; ++i) {
        // The disc is flattened to 0.45 of its height, which makes the school longer than it is
        // tall.
        const Vec2 place = SpreadOverDisc(i, fan.m_PathCount) * SchoolShape * fan.m_PathRadius;
        const auto rank = static_cast<f32>(i);
        Trace trace = middle;
        for (TracePoint& point : trace) {
            // The phase differs for each path, so that neighbours do not sway in unison.
            const f32 stray = fan.m_OffsetRadius * std::sin(point.Position.x * 2 * Pi / StrayWavelength + 1.7f * rank);
            // The rank in z gives each path of the school its own depth, one unit from the next.
            point.Position += Vec3(place.x, place.y + stray, rank);
        }
        school.push_back(Resample(std::move(trace), placement));
    }
    return school;
}

// Needs two samples or more, since times are spaced by 1 / (sampleCount - 1). The length is the
// sum of the straight distances between samples, and rotations keep their default.
PathLinearInterpolator SampleShape(int sampleCount, const std::function<Vec3(f32)>& shape) {
    PathLinearInterpolator path;
    f32 length = 0;
    for (int i = 0; i < sampleCount; ++i) {
        const Vec3 position = shape(static_cast<f32>(i) / static_cast<f32>(sampleCount - 1));
        if (i > 0)
            length += glm::distance(path.m_SplineDataList.back().pos, position);
        path.m_SplineDataList.push_back({position});
    }
    SetLength(path, length);
    return path;
}

PathLinearInterpolator Inverse(PathLinearInterpolator path) {
    for (SplineSampleData& sample : path.m_SplineDataList) {
        sample.pos.y = -sample.pos.y;
        // Rotations are pure pitches about z, so the conjugate swaps climbing for diving without
        // turning the fish over.
        sample.rot = glm::conjugate(sample.rot);
    }
    return path;
}

// Each point turns by the golden angle from the one before, and the square root gives each an
// equal share of the area. For a count of 4 the radii are about 0.35, 0.61, 0.79 and 0.94, so
// indices below the count stay inside the unit disc.
Vec2 SpreadOverDisc(int index, int count) {
    constexpr f32 GoldenAngle = 2.3999632f;
    const f32 angle = GoldenAngle * static_cast<f32>(index);
    return Vec2(std::cos(angle), std::sin(angle)) *
           std::sqrt((static_cast<f32>(index) + 0.5f) / static_cast<f32>(count));
}

}  // namespace paths
