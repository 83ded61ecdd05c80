/*
 * Drives the Animator found from each script's own node: one script holds a bool for a delay, one
 * winds by hand and one plays the default. AnimationCon sets the speed to 0 in its first frame,
 * and OnUpdate then places the picture with Seek.
 */
#include "core/animation/animator_scripts.h"

#include "engine/animation/animator.h"
#include "engine/scene/bindings.h"

REGISTER_SCRIPT(TweenDelay);
REGISTER_SCRIPT(AnimationCon);
REGISTER_SCRIPT(PlayerControl);

void TweenDelay::Bind(Bindings& bindings) {
    BIND_FIELD(DelayTime);
}

void TweenDelay::OnFirstFrame() {
    const Ref<Animator> animator = GetNode().Find<Animator>("");
    animator->SetBool("Entry", true);
    After(DelayTime, [animator] { animator->SetBool("Entry", false); });
}

void AnimationCon::Bind(Bindings& bindings) {
    BIND_FIELD(playTime);
    BIND_FIELD(speed);
}

void AnimationCon::SetPlayFrameAnimation(f32 playTimes, f32 varSpeed) {
    playTime = playTimes;
    speed = varSpeed;
}

void AnimationCon::OnFirstFrame() {
    m_Animator = GetNode().Find<Animator>("");
    m_Animator->Speed = 0;
}

void AnimationCon::OnUpdate(f32 /*delta*/) {
    if (!m_Animator)
        return;
    // The time is shown before it is advanced, so the picture rests one step short of playTime.
    // With playTime 3 and speed 70 it shows 0, 1 and 2, then stays at 2.
    if (m_CurTime < playTime && m_CurTime >= 0 && m_CurTime <= kDuration) {
        m_ShownTime = m_CurTime;
        m_CurTime += speed / 70;
    }
    // Also at rest, since an animator starts afresh whenever its window is shown again.
    m_Animator->Seek(m_ShownTime);
}

void PlayerControl::OnFirstFrame() {
    GetNode().Find<Animator>("")->PlayDefault();
}
