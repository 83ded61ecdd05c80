// The ways a flat picture is bent to look alive. Animals face +x; plants and jellyfish stand upright.
#pragma once

#include "base/vector_math.h"

enum class BendKind : u8 {
    Swim,    // A wave runs from the head to the tail, growing as it goes.
    Writhe,  // The whole length ripples: eels, dragons.
    Flap,    // The top and bottom edges beat like wings: rays seen from above.
    Pulse,   // The bell at the top squeezes and what hangs below trails after it.
    Sway,    // Rooted at the bottom: seaweed.
    Dangle,  // Held at the top: arms, legs, tails.
    Puff,    // Swells and shrinks.
};

struct Bend {
    static constexpr f32 FullDetailPixels = 512;

    // How far a point moves at a phase, which counts cycles. The point and the result are in sizes of the picture,
    // from its bottom left corner.
    Vec2 Shift(Vec2 point, f32 phase) const;
    // The columns and rows of a mesh that shows it smoothly when it is `FullDetailPixels` across.
    glm::ivec2 Cells() const;

    BendKind kind = BendKind::Swim;
    f32 amount = 1;
    f32 waves = 1;  // Scales how many crests the picture holds at once.
    f32 beats = 1;  // Cycles of its own in one of the phase; whole numbers loop.
};
