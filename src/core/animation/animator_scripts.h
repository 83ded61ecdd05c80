// Small scripts that drive the Animator of their node.
#pragma once

#include "engine/scene/component.h"

class Animator;

// Holds the bool "Entry" for a while after the first frame.
class TweenDelay : public Component {
public:
    void Bind(Bindings& bindings) override;

    f32 DelayTime = 0;

private:
    void OnFirstFrame() override;
};

// Winds the animation forward to a chosen time, by a fixed step in each frame, and holds it there.
class AnimationCon : public Component {
public:
    static constexpr f32 kDuration = 35;  // It winds no further than this.

    void SetPlayFrameAnimation(f32 playTimes, f32 varSpeed);
    f32 CurTime() const { return m_CurTime; }

    void Bind(Bindings& bindings) override;

    f32 playTime = 0;
    f32 speed = 1;  // In seventieths of a second for each frame.

private:
    void OnFirstFrame() override;
    void OnUpdate(f32 delta) override;

    Ref<Animator> m_Animator;
    f32 m_CurTime = 0;
    f32 m_ShownTime = 0;
};

// Starts a jointed figure's default animation.
class PlayerControl : public Component {
    void OnFirstFrame() override;
};
