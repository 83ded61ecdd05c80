#include "ui/pointer/pointer.h"

#include "engine/frame_time.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/ui_root.h"

namespace {

// A finger that has moved further than this, in units, is dragging.
constexpr f32 DragThreshold = 10;
// A second press nearer the last than this, in units, may be the rest of its double click. A finger's second tap lands
// a couple of millimetres from its first on a phone, whose 720 units are some 7 cm tall; the middles of two buttons
// side by side lie further apart than this.
constexpr f32 DoubleClickReach = 24;

// The press that is under way, or the last one.
struct Gesture {
    Ref<HitArea> Target;
    Ref<ScrollView> Scrolled;
    Vec2 Start{0};
    Vec2 Last{0};
    bool HitUi = false;
    bool Answered = false;
    bool Dragging = false;
    bool MayClick = true;
};

// The press before, for telling the rest of a double click from a press of its own.
struct LastPress {
    Vec2 Point{0};
    std::optional<i64> AtMs;  // Empty where none may follow it: there was none, or it turned into a drag.
    // What took the gesture's first press, and how many times it had been shown then. Nothing, for empty space.
    Ref<HitArea> Target;
    u32 TargetShowings = 0;
    bool HitUi = false;
};

Gesture gesture;
LastPress lastPress;
Ref<HitArea> hovered;
Vec2 hoverPoint{0};

Vec2 ToLocal(const Component& component, Vec2 screen) {
    return UiRoot::Instance->ScreenToLocal(component.GetNode(), screen);
}

bool Covers(const HitArea& area, const Vec3& world) {
    const Mat4& matrix = area.GetNode().WorldMatrix();
    // In the plane of the screen, so that a node's z does not matter and one scaled to nothing covers nothing.
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    if (glm::determinant(axes) == 0)
        return false;
    const Rect rect = area.Area();
    return !rect.IsEmpty() && rect.Contains(glm::inverse(axes) * (Vec2(world) - Vec2(matrix[3])));
}

Ref<HitArea> AreaAt(Vec2 screen) {
    if (!UiRoot::Instance || !UiRoot::Instance->GetCamera().PixelRect().Contains(screen))
        return {};

    // One capture, so that the visitor needs no allocation.
    struct {
        Vec3 World;
        Ref<HitArea> Top;
        DrawOrder Order;
    } search{UiRoot::Instance->GetCamera().ScreenToWorld(Vec3(screen, 0)), {}, {}};

    VisitDrawn(UiRoot::Instance->GetNode(), [&search](Node& node, const DrawState& state) {
        if ((search.Top && state.order < search.Order) || (state.clip && !state.clip->Contains(Vec2(search.World))))
            return;
        const Ref<HitArea> area = node.Get<HitArea>();
        if (area && area->IsEnabled() && Covers(*area, search.World)) {
            search.Top = area;
            search.Order = state.order;
        }
    });
    return search.Top;
}

// Whether another area has come over the point where this one still lies.
bool IsCoveredAt(const Ref<HitArea>& area, Vec2 screen) {
    if (!area || !UiRoot::Instance)
        return false;
    const Ref<HitArea> top = AreaAt(screen);
    return top && top != area && Covers(*area, UiRoot::Instance->GetCamera().ScreenToWorld(Vec3(screen, 0)));
}

// The nearest scroll view round the area.
Ref<ScrollView> ScrollViewOf(const Ref<HitArea>& area) {
    for (const Node* node = area ? &area->GetNode() : nullptr; node; node = node->Parent()) {
        if (const Ref<ScrollView> view = node->Get<ScrollView>(); view && view->IsShown())
            return view;
    }
    return {};
}

std::optional<Vec2> PointReaching(const HitArea& area) {
    const Rect rect = TransformRect(area.GetNode().WorldMatrix(), area.Area());
    const Camera& camera = UiRoot::Instance->GetCamera();
    const Rect onScreen =
        Rect::FromCorners(camera.WorldToScreen(Vec3(rect.Min(), 0)), camera.WorldToScreen(Vec3(rect.Max(), 0)))
            .Intersection(camera.PixelRect());
    constexpr std::array Fractions{0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    for (const f32 y : Fractions) {
        for (const f32 x : Fractions) {
            if (const Vec2 point = onScreen.At({x, y}); AreaAt(point) == &area)
                return point;
        }
    }
    return std::nullopt;
}

f32 PixelsPerUnit() {
    return Display::Size().y / UiRoot::Height;
}

bool IsRestOfGesture(Vec2 screen, i64 nowMs) {
    return lastPress.AtMs && nowMs - *lastPress.AtMs < Pointer::DoubleClickMs &&
           glm::distance(screen, lastPress.Point) <= DoubleClickReach * PixelsPerUnit();
}

// Whether the rest of the gesture may go to the area now under the finger: the one that took its first press, shown
// all along and in front, or empty space for a gesture that began there.
bool TakesTheRest(const Ref<HitArea>& area) {
    if (!lastPress.HitUi)
        return !area;
    return area && area == lastPress.Target && area->Showings() == lastPress.TargetShowings;
}

}  // namespace

bool Pointer::PressHitUi() {
    return gesture.HitUi;
}

void Pointer::EndGesture() {
    lastPress.Target = {};
    lastPress.HitUi = true;
}

Ref<Node> Pointer::HitTest(Vec2 screen) {
    const Ref<HitArea> area = AreaAt(screen);
    return area ? &area->GetNode() : nullptr;
}

std::optional<Vec2> Pointer::FindPressPoint(const Node& node) {
    if (!UiRoot::Instance)
        return std::nullopt;
    if (const Ref<HitArea> own = node.Get<HitArea>(); own && own->IsShown()) {
        if (std::optional<Vec2> point = PointReaching(*own))
            return point;
    } else if (own) {
        return std::nullopt;
    }
    for (const Node* child : node.ChildSpan()) {
        if (std::optional<Vec2> point = FindPressPoint(*child))
            return point;
    }
    return std::nullopt;
}

void Pointer::Reset() {
    gesture = {};
    lastPress = {};
    hovered = {};
}

void Pointer::Route() {
    const Vec2 screen = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        Press(screen);
    } else if (Input::IsPointerHeld()) {
        Drag(screen);
    } else if (Input::PointerWentUp()) {
        Drag(screen);
        Release(screen);
    } else {
        Hover(screen);
    }

    if (Input::Wheel() != 0) {
        if (const Ref<ScrollView> view = ScrollViewOf(AreaAt(screen)))
            view->Wheel(Input::Wheel());
    }
}

// Any handler may destroy the target, so the handle is tested again after each.

void Pointer::Press(Vec2 screen) {
    const i64 now = FrameTime::RealNowMs();
    const Ref<HitArea> under = AreaAt(screen);
    bool toNothing = false;
    if (IsRestOfGesture(screen, now))
        toNothing = !TakesTheRest(under);
    else
        lastPress = {
            .Target = under, .TargetShowings = under ? under->Showings() : 0, .HitUi = static_cast<bool>(under)};
    lastPress.Point = screen;
    lastPress.AtMs = now;

    const Ref<HitArea> target = toNothing ? Ref<HitArea>() : under;
    gesture = {.Target = target, .Scrolled = {}, .Start = screen, .Last = screen, .HitUi = target || toNothing};
    hoverPoint = screen;
    if (const Ref<TextInput> input = TextInput::Focused(); input && input.Get() != target.Get())
        input->Blur();

    AnyPress.Notify(target ? target->GetNode() : UiRoot::Instance->GetNode(), true);
    gesture.Answered = target && target->Responds();
    if (gesture.Answered)
        target->OnPress(ToLocal(*target, screen));
    if (gesture.Answered && target)
        target->Pressed(target->GetNode(), true);
}

void Pointer::Drag(Vec2 screen) {
    const Ref<HitArea> target = gesture.Target;
    if (target && !gesture.Dragging && glm::distance(screen, gesture.Start) > DragThreshold * PixelsPerUnit()) {
        gesture.Dragging = true;
        lastPress.AtMs.reset();
        gesture.Scrolled = target->KeepsDrags() ? Ref<ScrollView>() : ScrollViewOf(target);
        gesture.MayClick = !gesture.Scrolled && !target->Dragged;
        if (gesture.Scrolled) {
            gesture.Scrolled->BeginDrag();
            target->OnRelease();
        }
    }
    if (screen == gesture.Last || !(gesture.Dragging || (target && target->KeepsDrags())))
        return;

    const Vec2 last = std::exchange(gesture.Last, screen);
    if (const Ref<ScrollView> view = gesture.Scrolled; view && view->IsDragging())
        view->DragBy(ToLocal(*view, screen) - ToLocal(*view, last));
    if (gesture.Answered && target && target->IsShown())
        target->OnDrag(ToLocal(*target, screen));
    if (gesture.Answered && target && target->IsShown())
        target->Dragged(target->GetNode(), screen - last);
}

void Pointer::Release(Vec2 screen) {
    const Ref<HitArea> target = std::exchange(gesture.Target, {});
    // A button gives way under the finger, so a press that has not moved counts even if its edge has slipped away; but
    // not when a window has opened over it meanwhile, which takes the press whole.
    const bool clicks =
        gesture.MayClick && (gesture.Dragging ? AreaAt(screen) == target : !IsCoveredAt(target, screen));

    if (const Ref<ScrollView> view = std::exchange(gesture.Scrolled, {}); view && view->IsDragging())
        view->EndDrag();
    if (UiRoot::Instance)
        AnyPress.Notify(target ? target->GetNode() : UiRoot::Instance->GetNode(), false);
    if (!gesture.Answered || !target)
        return;

    target->OnRelease();
    if (gesture.Dragging)
        target->DragEnded(target->GetNode());
    if (target)
        target->Pressed(target->GetNode(), false);
    if (!clicks || !target || !target->IsShown() || !target->Responds())
        return;

    target->OnClick();
    if (target)
        target->Clicked(target->GetNode());
}

void Pointer::Hover(Vec2 screen) {
    if (std::exchange(hoverPoint, screen) == screen)
        return;
    const Ref<HitArea> now = AreaAt(screen);
    const Ref<HitArea> before = std::exchange(hovered, now);
    if (before && before != now)
        before->OnHover(false);
    if (now)
        now->OnHover(true);
}
