// Glides the scroll view of its node to an offset, or a node without one to a position. It moves while it is enabled,
// and disables itself on arrival.
#pragma once

#include "base/callback.h"
#include "engine/scene/node.h"

class Spring : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // Adds a spring to the node if it has none, and starts it.
    static Spring& Start(Node& node, Vec2 target, f32 strength = 10);

    Vec2 Target{0};
    f32 Strength = 10;  // The greater, the quicker; from about 1000 on it is a jump.
    Listeners<> Arrived;

private:
    void OnUpdate(f32 delta) override;
};
