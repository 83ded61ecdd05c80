/*
 * Finds the nearest box that a ray meets on one layer, walking every tree from its roots. A node
 * that is not active ends the walk there, children included, while one without a fitting box is
 * merely passed over.
 */
#include "engine/render/hit_box.h"

#include <limits>

namespace {

void PickBelow(Node& node, const Ray& ray, Layer layer, std::optional<RayHit>& nearest) {
    if (!node.IsActiveInTree())
        return;
    if (const Ref<HitBox> box = node.Get<HitBox>(); box && box->IsEnabled() && node.GetLayer() == layer) {
        // Strictly nearer, so of two boxes at the same distance the first visited stays.
        if (const auto distance = box->DistanceAlong(ray); distance && (!nearest || *distance < nearest->distance))
            nearest = RayHit{&node, *distance};
    }
    for (Node* child : node.ChildSpan())
        PickBelow(*child, ray, layer, nearest);
}

}  // namespace

std::optional<RayHit> HitBox::Pick(const Ray& ray, Layer layer) {
    std::optional<RayHit> nearest;
    for (Node* root : Node::Roots())
        PickBelow(*root, ray, layer, nearest);
    return nearest;
}

// The ray is taken into the box's space unnormalised, so distances along it stay those of the world.
std::optional<f32> HitBox::DistanceAlong(const Ray& ray) const {
    const Mat4& toWorld = GetNode().WorldMatrix();
    // A matrix flattened to no volume has no usable inverse, so such a box is never hit.
    if (!std::isnormal(glm::determinant(toWorld)))
        return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - Center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    // Starting at 0 drops boxes behind the origin and gives 0 for a ray that begins inside.
    f32 enter = 0, leave = std::numeric_limits<f32>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const f32 half = Size[axis] / 2;
        // A ray parallel to these faces would divide by zero; it only has to run between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const f32 low = (-half - origin[axis]) / direction[axis];
        const f32 high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}
