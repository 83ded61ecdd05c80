// One sampled path. A path time runs from 0 at its start to 1 at its end; of S samples, sample k stands at k / S, and
// the last is held from there on. Every fish on a path shares it, read-only.
#pragma once

#include <vector>

#include "base/types.h"
#include "base/vector_math.h"

enum class PathEventType : u8 { EVENT_NONE, EVENT_STAY, EVENT_LAUGH, EVENT_ATTACK };

struct LinearNodeData {
    PathEventType EventType = PathEventType::EVENT_NONE;
    u16 Times = 0;  // Milliseconds for a stay, repetitions for a laugh.
};

struct SplineSampleData {
    Vec3 pos;  // Local to the path, like the rotation.
    Quat rot;
    f32 timeScaling = 1;  // The relative speed here.
    i16 nodeIdx = 0;
};

struct PathLinearInterpolator {
    // A time before the start gives the first sample; a path without samples gives a default one.
    SplineSampleData GetPosRotTimeScaling(f32 time) const;
    Vec3 GetPos(f32 time) const;
    f32 GetTimeScaling(f32 time, i16& nodeIdx) const;

    // Null when the path has no such node.
    const LinearNodeData* GetNode(int n) const;
    f32 GetSplineDataUnzip(int idx) const { return m_SplineDataList.at(static_cast<size_t>(idx)).timeScaling; }

    Vec3 ToWorld(const Vec3& local) const { return Vec3(m_WorldMatrix * Vec4(local, 1)); }
    Quat ToWorld(const Quat& local) const { return m_WorldRotation * local; }

    void SetWorldMatrix(const Mat4& matrix) { m_WorldMatrix = matrix; }
    void SetWorldPosition(const Vec3& position) { m_WorldMatrix[3] = Vec4(position, m_WorldMatrix[3].w); }
    void SetWorldRotate(const Quat& rotation) { m_WorldRotation = m_WorldRotation * rotation; }

    bool HasPathEvent() const { return m_HasPathEvent; }
    f32 MaxDistance() const { return m_MaxDistance; }
    f32 SampleMaxDistance() const { return m_SampleMaxDistance; }

    std::vector<SplineSampleData> m_SplineDataList;
    std::vector<LinearNodeData> m_NodeList;
    f32 m_MaxDistance = 0;
    f32 m_SampleMaxDistance = 0;  // The length that sets how fast the path time runs.
    bool m_HasPathEvent = false;
    Quat m_WorldRotation;
    Mat4 m_WorldMatrix;
};

namespace Utility {

// The path time at which a fish placed at curX starts when its formation's front is at startX: negative for one that
// trails. It is 0 on a path that does not set off along x.
f32 GetPathTimeByDist(f32 startX, f32 curX, const PathLinearInterpolator& path);

}  // namespace Utility

// True for the paths of summoned fish, which appear before the players' eyes instead of swimming in.
bool BeginsInView(const PathLinearInterpolator& path);
