/*
 * Computes how far a point of a picture moves at a phase, and how fine a mesh has to be to show
 * that. The kinds share one sine wave and weight it by where the point lies. `Cells` depends on
 * the formulas in `Shift`, so a new term there may need more cells.
 */
#include "engine/render/bend.h"

#include <cmath>

Vec2 Bend::Shift(Vec2 point, f32 phase) const {
    // `behind` is how many cycles later the wave reaches the point.
    const auto wave = [&](f32 behind) { return amount * std::sin(2 * Pi * (phase * beats - behind * waves)); };
    const Vec2 fromCenter = point - 0.5f;
    const f32 tail = 1 - point.x;
    const f32 low = 1 - point.y;

    switch (kind) {
        case BendKind::Swim: {
            // Seen from the side, a tail that beats sideways also shortens, and looms as it comes closer.
            const f32 reach = tail * tail;
            // Squared in the x shift, so both sides of the beat pull the tail towards the head, by
            // up to 0.04 at an amount of 1.
            const f32 sideways = wave(0.75f * tail + 0.25f);
            return {0.04f * reach * reach * sideways * sideways,
                    (0.015f + 0.1f * reach) * wave(0.75f * tail) + 0.14f * reach * fromCenter.y * sideways};
        }
        case BendKind::Writhe:
            return {0, (0.05f + 0.17f * tail) * wave(1.6f * tail)};
        case BendKind::Flap: {
            const f32 span = std::abs(fromCenter.y) * 2;
            // At an amount of 1 the wave less `amount` runs from -2 to 0, so this term only folds
            // the edges inwards: the top edge by up to 0.17 * 0.5 * 2 = 0.17.
            return {0.035f * span * span * wave(0.25f + 0.2f * span),
                    0.17f * fromCenter.y * span * (wave(0.45f * tail + 0.1f * span) - amount) +
                        0.03f * tail * tail * tail * wave(tail)};
        }
        case BendKind::Pulse:
            return {0.13f * fromCenter.x * (0.6f + low) * wave(0.6f * low) + 0.04f * low * low * wave(1.3f * low),
                    0.035f * wave(0.5f * low + 0.5f)};
        case BendKind::Sway:
            return {0.2f * point.y * point.y * wave(0.6f * point.y), 0};
        case BendKind::Dangle:
            return {0.075f * low * low * wave(0.9f * low + 0.6f * point.x), 0.035f * low * wave(point.x + 0.25f)};
        case BendKind::Puff:
            return 0.07f * fromCenter * Vec2(wave(0), wave(0.1f));
    }
    return {0, 0};
}

// One cell is enough in a direction where the shift is constant or linear: Swim is linear in y,
// Sway ignores x, and Puff is linear in both.
glm::ivec2 Bend::Cells() const {
    switch (kind) {
        case BendKind::Swim:
            return {8, 1};
        case BendKind::Writhe:
            return {24, 1};
        case BendKind::Flap:
            return {10, 10};
        case BendKind::Pulse:
            return {12, 16};
        case BendKind::Sway:
            return {1, 14};
        case BendKind::Dangle:
            return {10, 10};
        case BendKind::Puff:
            break;
    }
    return {1, 1};
}
