/*
 * Pairs each attribute name that an animation may use with what its target must have, what its
 * keys mean, and two functions that read and write the value. Values travel as a Vec4 whatever
 * their real size, so single numbers use x. The getter supplies the value at rest and the setter
 * takes a finished one. Rows that need a group or mesh follow that pointer untested, so a target
 * has to be equipped as the row demands before either function is called.
 */
#include "engine/animation/animated_property.h"

namespace {

using Target = const AnimationTarget&;
using Value = const Vec4&;
using enum AnimatedProperty::Needs;
using enum AnimatedProperty::Keys;

// Serves both "at" and "move", which differ only in how their keys are read. On a node resting at
// x = 10, a key of 5 ends at 5 for "at" and at 15 for "move".
Vec4 GetPosition(Target t) {
    return {t.node->Position(), 0};
}

void SetPosition(Target t, Value v) {
    t.node->SetPosition(v);
}

// clang-format off
constexpr AnimatedProperty Properties[] = {
    {"at", Nothing, Plain, GetPosition, SetPosition},
    {"move", Nothing, Offset, GetPosition, SetPosition},
    {"scale", Nothing, Factor,
        [](Target t) { return Vec4(t.node->Scale(), 0); },
        [](Target t, Value v) { t.node->SetScale(Vec3(v)); }},
    {"angle", Nothing, Offset,
        [](Target t) { return Vec4(t.node->Angle(), t.node->Euler().x, t.node->Euler().y, 0); },
        [](Target t, Value v) { t.node->SetEuler({v.y, v.z, v.x}); }},
    {"rotation", Nothing, Offset,
        [](Target t) { return Vec4(t.node->Euler(), 0); },
        [](Target t, Value v) { t.node->SetEuler(v); }},
    {"active", Nothing, Plain,
        [](Target t) { return Vec4(t.node->IsActive()); },
        [](Target t, Value v) { t.node->SetActive(v.x >= 0.5f); }},
    {"color", Group, Plain,
        [](Target t) { return Vec4(t.group->Tint.r, t.group->Tint.g, t.group->Tint.b, t.group->Tint.a); },
        [](Target t, Value v) { t.group->Tint = {v.r, v.g, v.b, v.a}; }},
    {"alpha", Group, Plain,
        [](Target t) { return Vec4(t.group->Tint.a); },
        [](Target t, Value v) { t.group->Tint.a = v.x; }},
    {"frame", Mesh, Plain,
        [](Target) { return Vec4(0); },
        [](Target t, Value v) { t.mesh->ShowFrame(v.x); }},
    {"phase", Mesh, Offset,
        [](Target t) { return Vec4(t.mesh->Phase); },
        [](Target t, Value v) { t.mesh->Phase = v.x; }},
    {"bend", Mesh, Plain,
        [](Target t) { return Vec4(t.mesh->BendStrength); },
        [](Target t, Value v) { t.mesh->BendStrength = v.x; }},
    {"blend", Mesh, Plain,
        [](Target t) { return Vec4(t.mesh->Paint.BlendFactor); },
        [](Target t, Value v) { t.mesh->Paint.BlendFactor = v.x; }},
    {"offset", Mesh, Plain,
        [](Target t) { return Vec4(t.mesh->Paint.Offset, 0, 0); },
        [](Target t, Value v) { t.mesh->Paint.Offset = v; }},
};
// clang-format on

}  // namespace

// The span refers to an array with static storage, so pointers to its rows, such as those that
// tracks keep, stay valid for the whole run.
std::span<const AnimatedProperty> AnimatedProperties() {
    return Properties;
}
