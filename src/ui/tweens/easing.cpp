/*
 * Each curve is a formula of the progress, and the ends are settled before the switch, so that
 * rounding in a formula cannot spoil them.
 */
#include "ui/tweens/easing.h"

#include <cmath>
#include <numbers>

f32 Eased(Ease ease, f32 progress) {
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0.0f : 1.0f;

    const f32 left = 1 - progress;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::In:
            return progress * progress;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::InOut:
            return progress * progress * (3 - 2 * progress);
        case Ease::Late:
            return std::pow(progress, 8.0f);
        case Ease::Back: {
            constexpr f32 Overshoot = 1.9f;
            // Passes 1 before it settles: half way it gives 1 + 0.25 * (1.9 - 1.45), about 1.11.
            return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
        }
        case Ease::Bounce:
            // Touches 1 wherever the cosine is zero, first at a progress of about 0.38.
            return 1 -
                   left * std::abs(std::cos(3.5f * std::numbers::pi_v<f32> * progress * progress)) * std::sqrt(left);
    }
    return progress;
}
