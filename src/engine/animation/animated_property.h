// The things about a node that an animator can move: one row each in `AnimatedProperties`.
#pragma once

#include <span>
#include <string_view>

#include "engine/render/picture_mesh.h"
#include "engine/scene/node.h"

// A node that tracks act on, with the components that they need already looked up.
struct AnimationTarget {
    Ref<Node> node;
    Ref<DrawGroup> group;
    Ref<PictureMesh> mesh;
};

struct AnimatedProperty {
    // What a target must have besides its node.
    enum class Needs { Nothing, Group, Mesh };
    // What the numbers of a key mean.
    enum class Keys {
        Plain,
        Offset,  // Added to the value at rest.
        Factor,  // Multiply the value at rest; one number stands for all axes.
    };

    std::string_view attribute;
    Needs needs;
    Keys keys;
    Vec4 (*get)(const AnimationTarget&);
    void (*set)(const AnimationTarget&, const Vec4&);
};

std::span<const AnimatedProperty> AnimatedProperties();
