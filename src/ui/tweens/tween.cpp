/*
 * Moves a progress between 0 and 1, bends it with the easing curve and hands it to Apply, which
 * sets the property. OnUpdate first uses up the delay, then adds the share of the duration that
 * has passed, and loops, turns or stops at an end.
 */
#include "ui/tweens/tween.h"

#include "ui/widgets/widget.h"

void Tween::Rewind() {
    m_Direction = 1;
    m_Waited = 0;
    SetProgress(0);
}

void Tween::Restart() {
    Rewind();
    SetEnabled(true);
}

void Tween::SetProgress(f32 progress) {
    m_Progress = Clamp01(progress);
    Apply(Eased(Curve, m_Progress));
}

void Tween::OnUpdate(f32 delta) {
    if (m_Waited < Delay) {
        m_Waited += delta;
        // Time beyond the delay already counts as movement: with 0.4 of 0.5 waited, a frame of 0.3
        // leaves 0.2.
        delta = m_Waited - Delay;
        if (delta < 0)
            return;
    }

    const f32 step = Duration > 0 ? delta / Duration : 1;
    f32 progress = m_Progress + step * static_cast<f32>(m_Direction);
    const bool ended = m_Direction > 0 ? progress >= 1 : progress <= 0;
    if (ended && Repeats == Repeat::Loop) {
        // Keeps the excess: 1.2 goes on from 0.2, and -0.2 from 0.8.
        progress -= std::floor(progress);
    } else if (ended && Repeats == Repeat::PingPong) {
        // Mirrors the excess at the end: 1.2 becomes 0.8, and -0.2 becomes 0.2.
        progress = m_Direction > 0 ? 2 - progress : -progress;
        m_Direction = -m_Direction;
    }
    SetProgress(progress);

    if (ended && Repeats == Repeat::Once) {
        // Reset and disabled before the listeners are told, so that one of them can play it again,
        // with its delay.
        m_Waited = 0;
        SetEnabled(false);
        Finished.Notify();
    }
}

void Tween::Play(int direction) {
    m_Direction = direction;
    SetEnabled(true);
    // So that a tween started late in a frame does not show the old value for that frame.
    SetProgress(m_Progress);
}

f32 AlphaTween::Value() const {
    const Ref<Widget> widget = GetNode().Get<Widget>();
    return widget ? widget->Alpha() : 1;
}

void AlphaTween::SetValue(const f32& value) {
    // A curve may overshoot, so the alpha is clamped.
    GetNode().GetOrAdd<Widget>().SetAlpha(Clamp01(value));
}

Color ColorTween::Value() const {
    const Ref<Widget> widget = GetNode().Get<Widget>();
    return widget ? widget->GetColor() : Color::White;
}

void ColorTween::SetValue(const Color& value) {
    GetNode().GetOrAdd<Widget>().SetColor(value);
}

void TweenReplayer::OnShow() {
    // By index, since a tween may add a widget to the node.
    for (size_t i = 0; i < GetNode().Components().size(); ++i) {
        if (auto* tween = dynamic_cast<Tween*>(GetNode().Components()[i].get()); tween && tween->ReplaysOnShow)
            tween->Restart();
    }
}
