/*
 * Turns pointer events into the button's look. The events set the down and hovered flags, from
 * which the sprite, grey and glow are worked out afresh, while the per-frame update eases the
 * scale towards its goal.
 */
#include "ui/controls/button.h"

#include "engine/scene/clone_map.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 SqueezeSeconds = 0.07f;
constexpr Color HoverGlow{1, 1, 1, 0.09f};

}  // namespace

void Button::SetAvailable(bool available) {
    m_Available = available;
    ShowState();
}

void Button::SetSprites(StateSprites sprites) {
    m_Sprites = std::move(sprites);
    ShowState();
}

void Button::OnPress(Vec2) {
    m_Down = true;
    ShowState();
    if (Sounds)
        PlayPressSound();
}

void Button::OnRelease() {
    m_Down = false;
    ShowState();
}

void Button::OnHover(bool over) {
    // Redraws only when the hover really changes.
    if (std::exchange(m_Hovered, over) != over)
        ShowState();
}

void Button::OnHidden() {
    const bool wasTouched = m_Down || m_Hovered;
    m_Down = m_Hovered = false;
    // The scale returns at once instead of easing, so the button does not reappear half squeezed.
    Squeeze(1);
    if (wasTouched)
        ShowState();
}

void Button::OnCloned(const CloneMap& map) {
    map.Redirect(Face);
    // A clone made during a press would copy its flags and its squeezed scale, so both are reset.
    // The qualified call keeps a derived class's override out of it.
    Button::OnHidden();
}

void Button::OnUpdate(f32 delta) {
    // The full squeeze takes 0.07 s whatever PressScale is: at 0.94 the way is 0.06, so a frame of
    // 0.035 s moves 0.03, half of it.
    const f32 step = std::abs(1 - PressScale) * delta / SqueezeSeconds;
    const f32 goal = m_Down ? PressScale : 1;
    // The last step lands exactly on the goal, since Squeeze compares with 1 exactly.
    Squeeze(std::abs(goal - m_Squeeze) <= step ? goal : m_Squeeze + std::copysign(step, goal - m_Squeeze));
}

void Button::ShowState() {
    // Greys stand in for a sprite of its own.
    if (const Ref<Widget> widget = GetNode().Get<Widget>(); widget && (!m_Available || m_Greyed))
        widget->Grey = m_Greyed = !m_Available && m_Sprites.Disabled.empty();
    if (!Face)
        return;

    // Unavailable outranks pressed, and pressed outranks hovered. A state without a name falls
    // back to Normal.
    const std::string& own = !m_Available ? m_Sprites.Disabled
                             : m_Down     ? m_Sprites.Pressed
                             : m_Hovered  ? m_Sprites.Hover
                                          : m_Sprites.Normal;
    if (const std::string& name = own.empty() ? m_Sprites.Normal : own; !name.empty())
        Face->SetSprite(name);
    Face->Glow = m_Available && m_Hovered && !m_Down ? HoverGlow : Color::Clear;
}

// Scales relative to the resting scale: at rest 2, a factor of 0.94 sets 1.88. If the node's scale
// is no longer the one set here, the new value becomes the resting scale.
void Button::Squeeze(f32 factor) {
    if (factor == m_Squeeze)
        return;
    // A scale that someone else has set meanwhile is the one to come back to.
    if (m_Squeeze == 1 || GetNode().Scale() != m_SqueezedScale)
        m_RestScale = GetNode().Scale();
    m_Squeeze = factor;
    m_SqueezedScale = m_RestScale * factor;
    GetNode().SetScale(m_SqueezedScale);
}
