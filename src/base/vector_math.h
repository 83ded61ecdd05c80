// Vectors, rotations and the few blends that the game uses everywhere. Vectors start as zero, rotations as identity.
#pragma once

#include <algorithm>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/types.h"

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Constructed as (w, x, y, z), though files and commands store x first.
using Mat4 = glm::mat4;

inline constexpr f32 Pi = std::numbers::pi_v<f32>;

// NaN gives 0.
constexpr f32 Clamp01(f32 value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Stops at both ends: t is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, f32 t) {
    return from + (to - from) * Clamp01(t);
}

// The share that `part` is of `whole`, and 0 when there is no whole.
constexpr f32 Fraction(f32 part, f32 whole) {
    return whole != 0 ? part / whole : 0;
}

// A vector too short to have a direction gives zero, not NaN.
template <class Vector>
Vector SafeNormalize(const Vector& vector) {
    const f32 length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}
