/*
 * Splits the curve into three stretches, prepares a matrix for each and lets Update pick one by
 * Time, which runs from 0 to 1.
 */
#include "sea/cr_path.h"

// A stretch needs a neighbour on both sides, so the outer two get a made-up point: the inner
// neighbour mirrored through the end of the curve.
CRPath::CRPath(const Vec3& startPos, const Vec3& startControl, const Vec3& endPos, const Vec3& endControl)
    : LerpPosition(startPos),
      CR1(Segment(startPos + (startPos - startControl), startPos, startControl, endControl)),
      CR2(Segment(startPos, startControl, endControl, endPos)),
      CR3(Segment(startControl, endControl, endPos, endPos + (endPos - endControl))) {
    const f32 length =
        glm::distance(startPos, startControl) + glm::distance(startControl, endPos) + glm::distance(endPos, endControl);
    if (length > 0)
        DistFactor = 1 / length;
    else
        Time = 1;
}

// The speed grows before it is used: speed 1, acceleration 1 and a delta of 0.1 move with 1.1.
// Each stretch takes a third of Time, so 0.5 is the middle of CR2. A speed of 0 stays 0, as growth
// is relative.
Vec3 CRPath::Update(f32 delta) {
    constexpr f32 OneThird = 0.3333333f;
    constexpr f32 TwoThirds = 0.6666666f;
    constexpr f32 End = 0.9999999f;

    PathSpeed += PathSpeed * Acceleration * delta;
    Time += DistFactor * PathSpeed * delta;
    if (Time < OneThird)
        LerpPosition = GetPos(Time / OneThird, CR1);
    else if (Time < TwoThirds)
        LerpPosition = GetPos((Time - OneThird) / OneThird, CR2);
    else if (Time < End)
        LerpPosition = GetPos((Time - TwoThirds) / OneThird, CR3);
    return LerpPosition;
}

const Mat4& CRPath::GetCRMatrix() {
    // Column k weighs the four points in the coefficient of t^k.
    static const Mat4 CRMatrix(Vec4(0, 2, 0, 0), Vec4(-1, 0, 1, 0), Vec4(2, -5, 4, -1), Vec4(-1, 3, -3, 1));
    return CRMatrix;
}

Mat4 CRPath::Segment(const Vec3& q0, const Vec3& q1, const Vec3& q2, const Vec3& q3) {
    return Mat4(Vec4(q0, 0), Vec4(q1, 0), Vec4(q2, 0), Vec4(q3, 0)) * GetCRMatrix();
}

// The matrix holds doubled weights, which the 0.5 takes back: t = 0 gives q1 and t = 1 gives q2.
Vec3 CRPath::GetPos(f32 t, const Mat4& segment) {
    return Vec3(segment * (0.5f * Vec4(1, t, t * t, t * t * t)));
}
