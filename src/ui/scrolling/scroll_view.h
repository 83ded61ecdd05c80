// A clipping panel whose children scroll by drag and wheel. It moves its own node by the offset and its frame the other
// way, so the children stay direct children. An offset of zero is the content as it was laid out; scrolling down a list
// makes y grow, and scrolling on to the right makes x fall.
#pragma once

#include "base/callback.h"
#include "engine/render/picture.h"
#include "ui/widgets/panel.h"

class Slider;

class ScrollView : public Panel {
public:
    ScrollView();

    Vec2 Offset() const { return m_Offset; }
    // At once and with no regard to the limits. `Spring` glides there.
    void SetOffset(Vec2 offset);
    // Stops, and goes back to the start.
    void ResetPosition();
    void StopMoving();
    bool IsDragging() const { return m_Dragging; }
    // How much further the content would coast if it were left alone.
    Vec2 CoastingWay() const;

    // Round the children, in the node's units; `LocalRect` is the frame in the same units.
    Rect ContentBounds() const;
    // The offsets that keep the content in the frame. Zero is always among them.
    Rect Limits() const;
    // The offsets at which the content, with the padding at both ends, fills the frame or, along an axis where it is
    // the smaller, stands in the middle of it. Zero need not be among them.
    Rect FillingLimits() const;
    // From 0 at the start to 1 at the end.
    f32 Progress() const;
    void SetProgress(f32 progress);
    // Scrolls just far enough to bring a node inside into the frame.
    void Reveal(const Node& node);
    // Sets the bar alone: the content stays where it is.
    void ShowBarValue(f32 value);

    // For the pointer; in the node's units.
    void BeginDrag();
    void DragBy(Vec2 delta);
    void EndDrag();
    void Wheel(f32 notches);

    Rect LocalRect() const override;
    void Draw(DrawList& list) override;

    bool Vertical = true;
    bool SpringsBack = true;  // Whether the content is kept within the limits.
    f32 Padding = 0;          // Room beyond the content's ends.
    Ref<Slider> Bar;
    Picture Indicator;  // A thin mark along the edge that shows how far the content is scrolled.
    // The whole length of a list that holds only the rows in view and moves them along, for the indicator; 0 for the
    // content as it is. Such a list starts at offset zero, so the offset is also how far it has been scrolled.
    f32 ListLength = 0;

    // The player has let go, or has turned the wheel.
    Listeners<> DragEnded;
    // While `DragEnded` is told of a turn of the wheel, the way that the turn sends the offset along the axis; else 0.
    f32 WheelWay() const { return m_WheelWay; }

protected:
    void OnCreate() override;
    void OnHide() override;
    void OnCloned(const CloneMap& map) override;

private:
    void OnLateUpdate(f32 delta) override;
    void Coast(f32 delta);
    void WatchContent();
    int Axis() const { return Vertical ? 1 : 0; }
    Vec2 AlongAxis(f32 distance) const { return Vertical ? Vec2(0, distance) : Vec2(distance, 0); }
    void MoveBy(f32 distance) { SetOffset(m_Offset + AlongAxis(distance)); }
    void UpdateBar();
    f32 ProgressWithin(const Rect& limits) const;
    // How far the offset lies outside the limits.
    f32 Excess() const;

    Vec2 m_Offset{0};
    f32 m_Velocity = 0;
    f32 m_DraggedThisFrame = 0;
    f32 m_WheelWay = 0;
    bool m_Dragging = false;
    bool m_Coasting = false;
    bool m_SettingBar = false;
    f32 m_ContentLength = 0;
    u64 m_SeenTree = 0;
    int m_FramesToWatch = 0;
};
