/*
 * Keeps a value between 0 and 1 and mirrors it in the fill and the thumb. A press or drag becomes
 * a fraction of the thumb's travel and goes through SetValue, as a change from code does, so
 * listeners hear of both.
 */
#include "ui/controls/slider.h"

#include "engine/scene/clone_map.h"
#include "ui/widgets/sprite.h"

void Slider::SetValue(f32 value) {
    value = Clamp01(value);
    // An equal value ends here without a notice. Before creation the value is only stored, and
    // OnCreate shows it.
    if (std::exchange(m_Value, value) == value || !IsCreated())
        return;
    ShowValue();
    if (!GetNode().IsDestroyed())
        Changed.Notify(value);
}

void Slider::OnDrag(Vec2 point) {
    const auto [start, end] = Travel();
    // With a travel from 10 to 190, a press at 100 is 90 of 180, so 0.5.
    SetValue(Fraction((Vertical ? point.y : point.x) - start, end - start));
}

void Slider::OnCloned(const CloneMap& map) {
    map.Redirect(Foreground);
    map.Redirect(Thumb);
}

std::pair<f32, f32> Slider::Travel() const {
    const Ref<Widget> widget = GetNode().Get<Widget>();
    const Rect track = widget ? widget->LocalRect() : Area();
    // Y grows upwards, so the travel runs from the higher to the lower end.
    if (Vertical)
        return {track.Max().y - ThumbInset, track.y + ThumbInset};
    return {track.x + ThumbInset, track.Max().x - ThumbInset};
}

void Slider::ShowValue() {
    if (Foreground)
        Foreground->FillAmount = m_Value;
    if (Thumb) {
        const auto [start, end] = Travel();
        Vec3 position = Thumb->Position();
        position[Vertical ? 1 : 0] = Lerp(start, end, m_Value);
        Thumb->SetPosition(position);
    }
}
