// A value from 0 to 1, shown by a filled sprite and a thumb. Disabled, so that the pointer passes through, it is a
// progress bar; tied to a scroll view it is a scroll bar.
#pragma once

#include <string>

#include "ui/pointer/hit_area.h"

class Sprite;

class Slider : public HitArea {
public:
    f32 Value() const { return m_Value; }
    // Clamped; NaN gives 0.
    void SetValue(f32 value);

    // Told every change, whoever makes it.
    Listeners<f32> Changed;

    Ref<Sprite> Foreground;
    Ref<Node> Thumb;
    bool Vertical = false;  // Then 0 is at the top.
    f32 ThumbInset = 0;     // How far from either end the thumb's centre stops.

protected:
    bool KeepsDrags() const override { return true; }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnCreate() override { ShowValue(); }
    void OnCloned(const CloneMap& map) override;

private:
    // Where the thumb stands for 0 and for 1, along the slider.
    std::pair<f32, f32> Travel() const;
    void ShowValue();

    f32 m_Value = 0;
};
