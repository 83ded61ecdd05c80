/*
 * Fills both wheels from the drawn result and turns one to its stop. UpdateResult has to run
 * before Spin, since it also makes the wheels visible.
 */
#include <algorithm>

#include "scene_skills/prizes/fall_down.h"
#include "ui/tweens/tween.h"

void FallDown::UpdateResult(const LuckyWheels& wheels) {
    for (std::size_t k = 0; k < std::min(wheels.Icons.size(), m_Icons.size()); ++k)
        m_Icons[k].Fill(wheels.Icons[k]);
    for (std::size_t k = 0; k < std::min(wheels.Amounts.size(), m_Amounts.size()); ++k)
        m_Amounts[k].Fill(wheels.Amounts[k]);
    m_Wheels->SetActive(true);
}

// While the tween loops, its duration is the time of one turn.
Routine FallDown::Spin(Ref<RotationTween> wheel, f32 direction, f32 stopAngle) {
    // Shorter turns speed the wheel up, longer ones slow it down. The holds add up to 3 + 2 + 2.4
    // = 7.4 seconds.
    static constexpr std::pair<f32, f32> TurnAndHoldSeconds[] = {{5, 0.6f}, {4, 0.6f}, {3, 0.6f}, {2, 0.6f}, {1, 0.6f},
                                                                 {0.4f, 2}, {1, 0.6f}, {2, 0.6f}, {3, 0.6f}, {4, 0.6f}};
    wheel->Repeats = Repeat::Loop;
    wheel->Curve = Ease::Linear;
    wheel->Start(wheel->Value(), wheel->Value() + Vec3(0, 0, 360 * direction), 5);
    for (const auto& [turn, hold] : TurnAndHoldSeconds) {
        wheel->Duration = turn;
        co_await Seconds(hold);
    }
    wheel->Repeats = Repeat::Once;
    wheel->Curve = Ease::Out;
    wheel->Start(wheel->Value(), {0, 0, stopAngle}, 5);
    // Slightly longer than the five-second tween, so the wheel rests before its segment is
    // selected.
    co_await Seconds(5.2f);
}
