#include "tests/rig/lists.h"

#include "engine/os/input.h"
#include "engine/render/drawable.h"
#include "ui/pointer/pointer.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/ui_root.h"

namespace {

// Less than this, in units, is a rounding of the layout, not more content than the frame holds.
constexpr f32 Slack = 4;
constexpr f32 DragPixels = 160;
constexpr int DragSteps = 8;

bool IsLonger(const ScrollView& view) {
    const Vec2 room = view.Limits().Size();
    return (view.Vertical ? room.y : room.x) > Slack;
}

bool HasMoved(const Ref<ScrollView>& view, Vec2 from) {
    return view && glm::distance(view->Offset(), from) > 1;
}

std::optional<DrawOrder> OrderOf(const Node& target) {
    std::optional<DrawOrder> order;
    VisitDrawn(UiRoot::Instance->GetNode(), [&](Node& node, const DrawState& state) {
        if (&node == &target)
            order = state.order;
    });
    return order;
}

// A point of the list's frame over which nothing lies, so that a press there belongs to the list, or to what lies
// behind it if the list does not take presses; none when it is all covered or off the screen.
std::optional<Vec2> PressPoint(const ScrollView& view) {
    const Rect frame = view.LocalRect();
    const Rect screen = UiRoot::Instance->GetCamera().PixelRect();
    const std::optional<DrawOrder> list = OrderOf(view.GetNode());
    for (const Vec2& fraction :
         {Vec2(0.5f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.75f), Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f)}) {
        const Vec2 point = UiRoot::Instance->LocalToScreen(view.GetNode(), frame.At(fraction));
        const Ref<Node> hit = screen.Contains(point) ? Pointer::HitTest(point) : nullptr;
        const std::optional<DrawOrder> over = hit ? OrderOf(*hit) : std::nullopt;
        if (hit && list && (hit->IsInside(view.GetNode()) || (over && *over < *list)))
            return point;
    }
    return std::nullopt;
}

// One way or the other, since a list may already stand at either end.
template <class Move>
bool MovesEitherWay(Move move) {
    return move(1.0f) || move(-1.0f);
}

}  // namespace

std::vector<std::string> ListsThatDoNotScroll(Game& game, Node& root) {
    std::vector<Ref<ScrollView>> lists;
    root.Visit([&](Node& node) {
        if (const Ref<ScrollView> view = node.Get<ScrollView>(); view && node.IsActiveInTree() && IsLonger(*view))
            lists.push_back(view);
    });

    std::vector<std::string> still;
    for (const Ref<ScrollView>& view : lists) {
        const std::optional<Vec2> point = view ? PressPoint(*view) : std::nullopt;
        if (!point)
            continue;
        const std::string path = view->GetNode().Path();
        const bool wheels = MovesEitherWay([&](f32 notches) {
            const Vec2 before = view ? view->Offset() : Vec2(0);
            game.PointerMove(*point);
            Input::FeedWheel(notches);
            game.RunFrames(3);
            return HasMoved(view, before);
        });
        const bool drags = MovesEitherWay([&](f32 sign) {
            if (!view)
                return false;
            const Vec2 way = (view->Vertical ? Vec2(0, DragPixels) : Vec2(DragPixels, 0)) * sign;
            const Vec2 before = view->Offset();
            game.PointerDown(*point);
            for (int step = 1; step <= DragSteps; ++step)
                game.PointerMove(*point + way * (static_cast<f32>(step) / DragSteps));
            // Judged while the finger is down, before the list springs back.
            const bool moved = HasMoved(view, before);
            game.PointerUp();
            game.RunFor(0.5f);
            return moved;
        });
        if (!wheels)
            still.push_back(path + " by the wheel");
        if (!drags)
            still.push_back(path + " by a drag");
    }
    return still;
}
