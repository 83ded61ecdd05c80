/*
 * Stores placement relative to the parent and derives world values up the chain of parents. Local
 * setters mark the node and all below it as moved, and the matrix is rebuilt only when it is next
 * read. World setters convert into the parent's space and go through the local ones.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace {

// Nothing can be placed along an axis that is scaled to zero.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
    // (6, 4, 5) over a scale of (2, 0, 1) gives (3, 0, 5).
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
    return result;
}

f32 ToFullTurn(f32 radians) {
    // The angle arrives between -180 and 180: -90 becomes 270, while -0.0005 becomes 0.
    const f32 degrees = glm::degrees(radians);
    // Rounding must not turn 0 into 359.9999.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat RotationFromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y. EulerFromRotation relies on this order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerFromRotation(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, so x comes out within 90 degrees of level. Angles may return in another
    // form: (100, 0, 0) reads back as (80, 180, 180), the same rotation.
    const f32 cosX = std::hypot(m[2][0], m[2][2]);
    const f32 x = ToFullTurn(std::atan2(-m[2][1], cosX));
    if (cosX < 1e-4f)  // Looking straight up or down, y and z turn about the same axis.
        return {x, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ToFullTurn(std::atan2(m[2][0], m[2][2])), ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

void Node::SetPosition(const Vec3& position) {
    m_Position = position;
    MarkMoved();
}

void Node::SetRotation(const Quat& rotation) {
    // Kept at unit length, because ToLocal and SetWorldRotation use the conjugate as the inverse.
    m_Rotation = glm::normalize(rotation);
    MarkMoved();
}

Vec3 Node::Euler() const {
    return EulerFromRotation(m_Rotation);
}

void Node::SetEuler(const Vec3& degrees) {
    SetRotation(RotationFromEuler(degrees));
}

void Node::SetScale(const Vec3& scale) {
    m_Scale = scale;
    MarkMoved();
}

void Node::SetWorldPosition(const Vec3& position) {
    SetPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Quat Node::WorldRotation() const {
    return m_Parent ? m_Parent->WorldRotation() * m_Rotation : m_Rotation;
}

void Node::SetWorldRotation(const Quat& rotation) {
    SetRotation(m_Parent ? glm::conjugate(m_Parent->WorldRotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Node::SetWorldScale(const Vec3& scale) {
    SetScale(m_Parent ? Unscale(scale, m_Parent->WorldScale()) : scale);
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    // Undoes the placements from the root down, and in each node the position, then the rotation,
    // then the scale. With a root at x = 10 scaled by 2, world x = 14 becomes 2.
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(m_Rotation) * (inParent - m_Position), m_Scale);
}

// Everything below a moved node is marked too, so the walk can stop at one that already is.
void Node::MarkMoved() {
    if (std::exchange(m_Moved, true))
        return;
    for (Node* child : m_Children)
        child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
    Mat4 local = glm::mat4_cast(m_Rotation);
    local[0] *= m_Scale.x;
    local[1] *= m_Scale.y;
    local[2] *= m_Scale.z;
    local[3] = Vec4(m_Position, 1);
    // Reading the parent's matrix refreshes the ancestors first, so an up-to-date node never has a
    // moved one above it. MarkMoved depends on that.
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_Moved = false;
}
