#include "ui/pointer/pointer.h"

#include "engine/frame_time.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/ui_root.h"
#include "ui/widgets/panel.h"

namespace {

// A finger that has moved further than this, in units, is dragging.
constexpr f32 DragThreshold = 10;

// The press that is under way, or the last one.
struct Gesture {
    // What lay under the finger, whether or not the press landed on it: a press that turns into a drag still scrolls
    // the list beneath.
    Ref<HitArea> Target;
    Ref<ScrollView> Scrolled;
    Vec2 Start{0};
    Vec2 Last{0};
    bool HitUi = false;
    // The press landed on the target, for nothing had lately come or gone there.
    bool Landed = false;
    // It landed, and the target answers it.
    bool Answered = false;
    bool Dragging = false;
    bool MayClick = true;
};

// Something that takes presses came up or went away, for SettleMs after the moment.
struct Change {
    // One that came, while it is shown: it may grow, slide or be put in place after it came.
    Ref<HitArea> Came;
    // Where it stood, in screen pixels, so far.
    Rect Screen;
    i64 AtMs = 0;
};

Gesture gesture;
std::vector<Change> changes;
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

Rect OnScreen(const Mat4& world, const Rect& local) {
    const Rect rect = TransformRect(world, local);
    if (rect.IsEmpty())
        return {};
    const Camera& camera = UiRoot::Instance->GetCamera();
    const Vec2 one = camera.WorldToScreen(Vec3(rect.Min(), 0));
    const Vec2 other = camera.WorldToScreen(Vec3(rect.Max(), 0));
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

// The node's matrix with every scale of it and of what holds it that has shrunk to nothing taken whole, as a group
// that folds away by scaling lies before it folds.
Mat4 UnfoldedMatrix(const Node& node) {
    const Node& top = UiRoot::Instance->GetNode();
    if (&node == &top || !node.Parent())
        return node.WorldMatrix();
    Mat4 local = glm::mat4_cast(node.Rotation());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= std::abs(node.Scale()[axis]) < 1e-3f ? 1 : node.Scale()[axis];
    local[3] = Vec4(node.Position(), 1);
    return UnfoldedMatrix(*node.Parent()) * local;
}

// Where the area can be seen on the screen now, whatever covers it: a row of a list only inside the list's frame, so
// that rows scrolled out of view come and go unseen. Nowhere, outside the UI; a copy made outside and then moved in is
// there from the move on.
Rect ScreenRectOf(const HitArea& area) {
    if (!UiRoot::Instance || !area.GetNode().IsInside(UiRoot::Instance->GetNode()))
        return {};
    Rect rect = OnScreen(area.GetNode().WorldMatrix(), area.Area());
    // One that has shrunk to nothing as it folded away stood where it lies unfolded.
    if (rect.IsEmpty())
        rect = OnScreen(UnfoldedMatrix(area.GetNode()), area.Area());
    for (const Node* up = area.GetNode().Parent(); up && !rect.IsEmpty(); up = up->Parent()) {
        if (const Ref<Panel> panel = up->Get<Panel>(); panel && panel->Clips)
            rect = rect.Intersection(OnScreen(up->WorldMatrix(), panel->LocalRect()));
    }
    return rect;
}

Rect Joined(const Rect& one, const Rect& other) {
    return one.IsEmpty() ? other : other.IsEmpty() ? one : one.Union(other);
}

// Where the change stands now: what has come is taken where it is as well as where it was.
Rect WhereNow(const Change& change) {
    if (change.Came && change.Came->IsShown())
        return Joined(change.Screen, ScreenRectOf(*change.Came));
    return change.Screen;
}

}  // namespace

bool Pointer::PressHitUi() {
    return gesture.HitUi;
}

i64 Pointer::SettledAtMs(Vec2 screen) {
    const i64 now = FrameTime::RealNowMs();
    i64 settled = now;
    for (const Change& change : changes)
        if (change.AtMs + SettleMs > now && WhereNow(change).Contains(screen))
            settled = std::max(settled, change.AtMs + SettleMs);
    return settled;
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
    changes.clear();
    hovered = {};
}

void Pointer::Came(HitArea& area) {
    if (UiRoot::Instance)
        changes.push_back({.Came = &area, .Screen = {}, .AtMs = FrameTime::RealNowMs()});
}

// Where it stood is taken now, as it goes, and joined to where it stood since it came, should that be lately.
void Pointer::Went(HitArea& area) {
    if (!UiRoot::Instance)
        return;
    Rect where = ScreenRectOf(area);
    for (Change& change : changes) {
        if (change.Came == &area) {
            where = Joined(where, WhereNow(change));
            change.Came = {};
        }
    }
    if (!where.IsEmpty())
        changes.push_back({.Came = {}, .Screen = where, .AtMs = FrameTime::RealNowMs()});
}

void Pointer::Route() {
    // What has come is followed for as long as it counts as new, and then forgotten with what went.
    const i64 now = FrameTime::RealNowMs();
    std::erase_if(changes, [now](const Change& change) { return now - change.AtMs >= SettleMs; });
    for (Change& change : changes)
        change.Screen = WhereNow(change);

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
    const Ref<HitArea> under = AreaAt(screen);
    const bool lands = SettledAtMs(screen) <= FrameTime::RealNowMs();
    const Ref<HitArea> target = lands ? under : Ref<HitArea>();
    gesture = {.Target = under, .Scrolled = {}, .Start = screen, .Last = screen, .HitUi = under || !lands};
    hoverPoint = screen;
    if (const Ref<TextInput> input = TextInput::Focused(); input && input.Get() != target.Get())
        input->Blur();

    AnyPress.Notify(target ? target->GetNode() : UiRoot::Instance->GetNode(), true);
    gesture.Landed = static_cast<bool>(target);
    gesture.Answered = target && target->Responds();
    gesture.MayClick = gesture.Landed;
    if (gesture.Answered)
        target->OnPress(ToLocal(*target, screen));
    if (gesture.Answered && target)
        target->Pressed(target->GetNode(), true);
}

void Pointer::Drag(Vec2 screen) {
    const Ref<HitArea> target = gesture.Target;
    if (target && !gesture.Dragging && glm::distance(screen, gesture.Start) > DragThreshold * PixelsPerUnit()) {
        gesture.Dragging = true;
        gesture.Scrolled = target->KeepsDrags() ? Ref<ScrollView>() : ScrollViewOf(target);
        gesture.MayClick = gesture.MayClick && !gesture.Scrolled && !target->Dragged;
        // A drag is no press on what has just come: it takes the drag as it would have, and clicks nothing.
        if (!gesture.Landed && !gesture.Scrolled && (target->KeepsDrags() || target->Dragged) && target->Responds()) {
            gesture.Answered = true;
            target->OnPress(ToLocal(*target, gesture.Start));
            if (target)
                target->Pressed(target->GetNode(), true);
        }
        if (target && gesture.Scrolled) {
            gesture.Scrolled->BeginDrag();
            if (gesture.Landed)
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
        AnyPress.Notify(target && gesture.Landed ? target->GetNode() : UiRoot::Instance->GetNode(), false);
    if (!gesture.Answered || !target)
        return;

    target->OnRelease();
    if (gesture.Dragging)
        target->DragEnded(target->GetNode());
    if (target)
        target->Pressed(target->GetNode(), false);
    if (!clicks || !target || !target->IsShown() || !target->Responds())
        return;

    AnyClick.Notify(target->GetNode());
    if (target && target->IsShown())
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
