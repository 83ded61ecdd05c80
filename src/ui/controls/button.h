// A hit area that answers: it lights up under the pointer, gives way and sounds when pressed, and can be greyed.
#pragma once

#include <string>
#include <string_view>

#include "base/hook.h"
#include "ui/pointer/hit_area.h"

class Sprite;

class Button : public HitArea {
public:
    // Sprites for the states. An empty name stands for `Normal`; with all four empty the sprite is left alone.
    struct StateSprites {
        std::string Normal;
        std::string Hover;
        std::string Pressed;
        std::string Disabled;
    };

    static inline Hook<void()> PlayPressSound;

    // A button that is not available is greyed, and swallows presses without answering.
    bool IsAvailable() const { return m_Available; }
    void SetAvailable(bool available);

    const StateSprites& Sprites() const { return m_Sprites; }
    void SetSprites(StateSprites sprites);
    // One sprite for all four states.
    void SetSprite(std::string_view name) { SetSprites({std::string(name), {}, {}, std::string(name)}); }

    Ref<Sprite> Face;  // The sprite that shows the state.
    f32 PressScale = 0.94f;
    bool Sounds = true;

protected:
    bool Responds() const override { return m_Available; }
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnHover(bool over) override;
    void OnHidden() override;
    void OnCloned(const CloneMap& map) override;

private:
    void OnUpdate(f32 delta) override;
    void ShowState();
    void Squeeze(f32 factor);

    StateSprites m_Sprites;
    bool m_Available = true;
    bool m_Greyed = false;
    bool m_Down = false;
    bool m_Hovered = false;
    f32 m_Squeeze = 1;
    Vec3 m_RestScale{1};
    Vec3 m_SqueezedScale{1};
};
