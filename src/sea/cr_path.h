// Moves a point with growing speed along a Catmull-Rom curve through four points.
#pragma once

#include "base/types.h"
#include "base/vector_math.h"

class CRPath {
public:
    // The curve runs through startPos, startControl, endControl and endPos. One of no length is finished at once.
    CRPath(const Vec3& startPos, const Vec3& startControl, const Vec3& endPos, const Vec3& endControl);

    Vec3 Update(f32 delta);

    const Vec3& Position() const { return LerpPosition; }
    f32 PathTime() const { return Time; }
    bool Finished() const { return Time >= 1; }
    f32 Speed() const { return PathSpeed; }
    void SetSpeed(f32 speed) { PathSpeed = speed; }
    f32 PathAcceleration() const { return Acceleration; }
    void SetPathAcceleration(f32 acceleration) { Acceleration = acceleration; }

    // The coefficients of the stretch from q1 to q2, and the position on such a stretch for t in [0, 1].
    static Mat4 Segment(const Vec3& q0, const Vec3& q1, const Vec3& q2, const Vec3& q3);
    static Vec3 GetPos(f32 t, const Mat4& segment);

private:
    static const Mat4& GetCRMatrix();

    f32 Time = 0;
    Vec3 LerpPosition;
    Mat4 CR1, CR2, CR3;
    f32 PathSpeed = 1;
    f32 Acceleration = 1;  // Relative growth of the speed per second.
    f32 DistFactor = 0;
};
