#include "core/overlay/tip_place.h"

#include <algorithm>
#include <cmath>

#include "engine/render/drawable.h"
#include "ui/pointer/hit_area.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The ribbon that every window title is drawn on.
constexpr std::string_view TitleSprite = "kit_title";
// A branch fading out of sight is leaving; it will not be pressed again.
constexpr f32 Faded = 0.05f;
// The candidate places lie this far apart, in units: finer than any gap worth using, coarse enough to be cheap.
constexpr f32 Step = 8;
// A move up or down costs this much more than one sideways.
constexpr f32 UprightCost = 2;
// What can be pressed as a whole and is larger than this share of the screen, a room's card or a row, stays in
// sight and in reach with a tip over its edge; the buttons on it still count.
constexpr f32 LargeShare = 0.05f;

struct Found {
    Rect rect;
    DrawOrder order;
    bool title = false;
};

Rect InSpace(const Node& space, const Rect& world) {
    const Vec3 min = space.ToLocal(Vec3(world.Min(), 0));
    const Vec3 max = space.ToLocal(Vec3(world.Max(), 0));
    return Rect::FromCorners(glm::min(Vec2(min), Vec2(max)), glm::max(Vec2(min), Vec2(max)));
}

}  // namespace

std::vector<Rect> TipPlace::Obstacles(const Node& space, const Node& tip) {
    std::vector<Rect> obstacles;
    if (!UiRoot::Instance)
        return obstacles;
    Node& root = UiRoot::Instance->GetNode();
    const Rect screen =
        InSpace(space, TransformRect(root.WorldMatrix(), Rect::Centered({0, 0}, {UiRoot::Width, UiRoot::Height})));

    std::vector<Found> found;
    // Pictures and words: they count only in front of a dim, where they are all that the player looks at.
    std::vector<Found> shown;
    std::optional<DrawOrder> dim;
    VisitDrawn(root, [&](Node& node, const DrawState& state) {
        if (state.tint.a < Faded || node.IsInside(tip))
            return;
        const Ref<HitArea> area = node.Get<HitArea>();
        const Ref<Sprite> sprite = area ? Ref<Sprite>() : node.Get<Sprite>();
        const Ref<Label> label = area || sprite ? Ref<Label>() : node.Get<Label>();
        const bool title = sprite && sprite->SpriteName() == TitleSprite;
        if (!(area && area->IsShown()) && !title) {
            const Rect content = sprite ? sprite->WorldRect() : label ? label->WorldRect() : Rect();
            const Rect rect = InSpace(space, state.clip ? content.Intersection(*state.clip) : content);
            if (!rect.IsEmpty() && rect.width * rect.height <= LargeShare * screen.width * screen.height)
                shown.push_back({rect, state.order});
            return;
        }
        Rect world = area ? TransformRect(node.WorldMatrix(), area->Area()) : sprite->WorldRect();
        if (state.clip)
            world = world.Intersection(*state.clip);
        if (world.IsEmpty())
            return;
        const Rect rect = InSpace(space, world);
        if (area && rect.Contains(screen)) {
            // A dim: everything drawn before it is out of play.
            if (!dim || *dim < state.order)
                dim = state.order;
            return;
        }
        // A dialog's frame only keeps presses from what lies below it.
        if (area && (node.Name() == "Frame" || rect.width * rect.height > LargeShare * screen.width * screen.height))
            return;
        found.push_back({rect, state.order, title});
    });

    // A title counts under a dim as well: a tip over the ribbon of the window behind reads as one more ribbon.
    for (const Found& one : found) {
        if (!dim || *dim < one.order || one.title)
            obstacles.push_back(one.rect);
    }
    for (const Found& one : shown) {
        if (dim && *dim < one.order)
            obstacles.push_back(one.rect);
    }
    return obstacles;
}

bool TipPlace::IsClear(Vec2 size, Vec2 centre, std::span<const Rect> obstacles, f32 margin) {
    const Rect tip = Rect::Centered(centre, size + 2 * margin);
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Rect& obstacle) { return tip.Overlaps(obstacle); });
}

Vec2 TipPlace::Find(Vec2 size, Vec2 preferred, std::span<const Rect> obstacles, const Rect& bounds, f32 margin) {
    if (IsClear(size, preferred, obstacles, margin))
        return preferred;
    const Vec2 low = bounds.Min() + size * 0.5f + margin;
    const Vec2 high = bounds.Max() - size * 0.5f - margin;
    std::optional<Vec2> best;
    f32 bestCost = 0;
    // From the preferred place outwards, so that of two places at the same cost the one first found is kept.
    for (f32 dy = 0; preferred.y - dy >= low.y || preferred.y + dy <= high.y; dy += Step) {
        if (best && dy * UprightCost >= bestCost)
            break;
        for (const f32 y : {preferred.y + dy, preferred.y - dy}) {
            if (y < low.y || y > high.y)
                continue;
            for (f32 dx = 0; preferred.x - dx >= low.x || preferred.x + dx <= high.x; dx += Step) {
                const f32 cost = dy * UprightCost + dx;
                if (best && cost >= bestCost)
                    break;
                for (const f32 x : {preferred.x - dx, preferred.x + dx}) {
                    if (x >= low.x && x <= high.x && IsClear(size, {x, y}, obstacles, margin)) {
                        best = Vec2(x, y);
                        bestCost = cost;
                        break;
                    }
                }
            }
        }
    }
    return best.value_or(preferred);
}
