// A path as it is authored, before it is sampled. The path generator builds these; the path file does not hold them.
#pragma once

#include <vector>

#include "base/types.h"
#include "base/vector_math.h"
#include "sea/path_linear_interpolator.h"

struct PathPoint {
    PathPoint() = default;
    PathPoint(const Vec3& position, f32 timeFactor) : Position(position), TimeFactor(timeFactor) {}
    PathPoint(const Vec3& position, const Vec3& rotation) : Position(position), Rotation(rotation) {}

    Vec3 Position;
    Vec3 Rotation;
    f32 TimeFactor = 1;  // The relative speed here.
    PathEventType StayType = PathEventType::EVENT_NONE;
    int StayTimes = 0;
    bool Straight = false;
    int EnableSpeedRandomOffset = 0;
    int EnableStayTimesRandomOffset = 0;
    bool DisableOffset = false;
};

struct PathData {
    PathPoint& AddPoint(const Vec3& position, f32 time) { return m_Points.emplace_back(position, time); }

    void RemovePoint(size_t index) {
        if (index < m_Points.size())
            m_Points.erase(m_Points.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Leaves only the first point turned.
    void ResetOrientation() {
        for (size_t i = 1; i < m_Points.size(); ++i)
            m_Points[i].Rotation = {};
    }

    std::vector<PathPoint> m_Points;
    f32 m_Speed = 10;
    f32 m_FadeLength = 0.3f;
    bool m_Smooth = false;
};

// How one path fans out into the paths of a school.
struct PathGroup {
    // The paths are derived only when the file is generated, so there is nothing to keep up to date.
    void UpdatePath() {}
    void Reset() {}
    void Update() {}

    bool m_RenderPath = true;
    bool m_EnablePath = true;
    int m_PathCount = 5;
    f32 m_PathRadius = 20;    // How far from the middle the fish keep.
    f32 m_OffsetRadius = 10;  // How far each strays from its place.
};
