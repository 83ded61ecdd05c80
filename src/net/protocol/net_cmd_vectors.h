// Positions and rotations as they travel inside commands.
#pragma once

#include "base/vector_math.h"
#include "net/protocol/wire_fields.h"

struct NetCmdVector2 {
    f32 x{};
    f32 y{};
    // The order named here is the order on the wire.
    WIRE_FIELDS(x, y)

    NetCmdVector2() = default;
    NetCmdVector2(f32 x, f32 y) : x(x), y(y) {}
    // Not explicit, so a Vec2 can be assigned straight to a field of this type, as MakeCommand
    // does.
    NetCmdVector2(const Vec2& vector) : NetCmdVector2(vector.x, vector.y) {}
};

struct NetCmdVector3 {
    f32 x{};
    f32 y{};
    f32 z{};
    WIRE_FIELDS(x, y, z)

    NetCmdVector3() = default;
    NetCmdVector3(f32 x, f32 y, f32 z) : x(x), y(y), z(z) {}
    NetCmdVector3(const Vec3& vector) : NetCmdVector3(vector.x, vector.y, vector.z) {}
};

struct NetCmdVector4 {
    f32 x{};
    f32 y{};
    f32 z{};
    f32 w{};
    WIRE_FIELDS(x, y, z, w)

    NetCmdVector4() = default;
    NetCmdVector4(f32 x, f32 y, f32 z, f32 w) : x(x), y(y), z(z), w(w) {}
    NetCmdVector4(const Vec4& vector) : NetCmdVector4(vector.x, vector.y, vector.z, vector.w) {}
    // Copies the quaternion's components unchanged, with w last; the receiver gets four plain
    // numbers and must know that they are a rotation.
    NetCmdVector4(const Quat& rotation) : NetCmdVector4(rotation.x, rotation.y, rotation.z, rotation.w) {}
};
