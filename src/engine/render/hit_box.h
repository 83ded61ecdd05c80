// A box round a thing of the world, by which a ray from the camera can pick it.
#pragma once

#include <optional>

#include "engine/render/camera.h"

struct RayHit {
    Ref<Node> node;
    f32 distance;
};

class HitBox : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // The nearest shown box of that layer which the ray meets.
    static std::optional<RayHit> Pick(const Ray& ray, Layer layer);

    // How far along the ray the box begins; 0 from inside.
    std::optional<f32> DistanceAlong(const Ray& ray) const;

    // In the node's own units.
    Vec3 Center{0};
    Vec3 Size{1};
};
