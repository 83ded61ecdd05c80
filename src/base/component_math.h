// Arithmetic on vectors and quaternions, component by component and unchecked. On a quaternion this is not the
// algebra of rotations: it is for packing and blending their four numbers.
#pragma once

#include "base/vector_math.h"

namespace Utility {

namespace Detail {

inline Vec4 Components(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromComponents(const Vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

}  // namespace Detail

// clang-format off
inline Vec3 MulAdd(const Vec3& a, const Vec3& b, const Vec3& c) { return a * b + c; }
inline Vec3 MulVec(const Vec3& a, const Vec3& b) { return a * b; }
inline Vec3 DivVec3(const Vec3& a, const Vec3& b) { return a / b; }
inline Vec3 MaxVec3(const Vec3& a, const Vec3& b) { return glm::max(a, b); }
inline Vec3 MinVec3(const Vec3& a, const Vec3& b) { return glm::min(a, b); }
// clang-format on

inline Quat MulAdd(const Quat& a, const Quat& b, const Quat& c) {
    return Detail::FromComponents(Detail::Components(a) * Detail::Components(b) + Detail::Components(c));
}

inline Quat DivQ(const Quat& a, const Quat& b) {
    return Detail::FromComponents(Detail::Components(a) / Detail::Components(b));
}

inline Quat SubQ(const Quat& a, const Quat& b) {
    return a - b;
}

inline Quat MaxQ(const Quat& a, const Quat& b) {
    return Detail::FromComponents(glm::max(Detail::Components(a), Detail::Components(b)));
}

inline Quat MinQ(const Quat& a, const Quat& b) {
    return Detail::FromComponents(glm::min(Detail::Components(a), Detail::Components(b)));
}

}  // namespace Utility
