#include "ui/scrolling/child_centering.h"

#include <limits>

#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"

namespace {

// How far the content has to move along its axis for a node to stand in the middle of the frame.
Vec2 WayToMiddle(const ScrollView& view, const Node& node) {
    const Vec2 way = view.LocalRect().Center() - Vec2(view.GetNode().ToLocal(node.WorldPosition()));
    return view.Vertical ? Vec2(0, way.y) : Vec2(way.x, 0);
}

}  // namespace

void ChildCentering::CenterOn(Node& child) {
    m_Centered = &child;
    if (const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>()) {
        if (const Ref<Grid> grid = GetNode().Get<Grid>(); grid && grid->IsEnabled())
            grid->Arrange();
        view->StopMoving();
        Spring::Start(view->GetNode(), RestingOffset(*view, view->Offset() + WayToMiddle(*view, child)), Strength);
    }
    Centered.Notify(child);
}

void ChildCentering::CenterOnNearest() {
    if (const Ref<Node> child = NearestChild())
        CenterOn(*child);
}

void ChildCentering::OnCreate() {
    if (const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>()) {
        // The first and the last child reach the middle only beyond the limits.
        if (!KeepsInside)
            view->SpringsBack = false;
        view->DragEnded.Add(this, [this, view] {
            if (!IsShown())
                return;
            // A turn of the wheel moves on by one child, though its step is shorter than the way between two.
            const Ref<Node> next = view->WheelWay() != 0 ? NextChild(*view, view->WheelWay()) : nullptr;
            if (next)
                CenterOn(*next);
            else
                CenterOnNearest();
        });
    }
}

void ChildCentering::OnFirstFrame() {
    if (m_Centered)
        return;
    if (const Ref<Grid> grid = GetNode().Get<Grid>(); grid && grid->IsEnabled())
        grid->Arrange();
    CenterOnNearest();
}

Vec2 ChildCentering::RestingOffset(const ScrollView& view, Vec2 offset) const {
    if (!KeepsInside)
        return offset;
    const Rect limits = view.FillingLimits();
    return glm::clamp(offset, limits.Min(), limits.Max());
}

// Of the children that the content reaches by moving in the direction of `way`, the nearest.
Ref<Node> ChildCentering::NextChild(const ScrollView& view, f32 way) const {
    constexpr f32 AlreadyThere = 1;
    Node* next = nullptr;
    f32 shortest = std::numeric_limits<f32>::max();
    for (Node* child : GetNode().ChildSpan()) {
        const Vec2 toMiddle = WayToMiddle(view, *child);
        const f32 along = (view.Vertical ? toMiddle.y : toMiddle.x) * (way > 0 ? 1.0f : -1.0f);
        if (child->IsActive() && along > AlreadyThere && along < shortest) {
            next = child;
            shortest = along;
        }
    }
    return next;
}

// Judged from where the content would come to rest, so that a flick turns the page. Near an end several children rest
// at the same offset; of those, the one nearest to the middle is named.
Ref<Node> ChildCentering::NearestChild() const {
    const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>();
    if (!view)
        return {};
    const Vec2 resting = RestingOffset(*view, view->Offset() + view->CoastingWay());
    Node* nearest = nullptr;
    std::pair shortest(std::numeric_limits<f32>::max(), std::numeric_limits<f32>::max());
    for (Node* child : GetNode().ChildSpan()) {
        const Vec2 way = WayToMiddle(*view, *child);
        const std::pair distance(glm::distance(RestingOffset(*view, view->Offset() + way), resting),
                                 glm::distance(way, resting - view->Offset()));
        if (child->IsActive() && distance < shortest) {
            nearest = child;
            shortest = distance;
        }
    }
    return nearest;
}
