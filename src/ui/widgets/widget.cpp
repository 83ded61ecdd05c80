/*
 * Works out where widgets lie and what they hand down to their branch. Size and pivot give a
 * rectangle in the node's units, and `TransformRect` carries it to the world or to the parent as
 * an upright one. The visibility test and the bounds of children both build on that.
 */
#include "ui/widgets/widget.h"

#include <algorithm>
#include <array>

#include "ui/widgets/panel.h"

namespace {

Mat4 ToParent(const Node& node) {
    Mat4 matrix = glm::mat4_cast(node.Rotation());
    // Scaling the columns of the rotation applies the scale first, along the node's own axes.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= node.Scale()[axis];
    matrix[3] = Vec4(node.Position(), 1);
    return matrix;
}

}  // namespace

Vec2 PivotFraction(Pivot pivot) {
    // Relies on `Pivot` running in rows of three from the bottom: `Right` is 5, so column 2, row
    // 1, which gives (1, 0.5).
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, index / 3) * 0.5f;
}

bool ParseValue(std::string_view text, Pivot& pivot) {
    // In the order of `Pivot`, as the index becomes the value. An unknown word leaves `pivot`
    // untouched.
    constexpr std::array<std::string_view, 9> Words{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                    "right",       "top-left", "top",          "top-right"};
    const auto word = std::ranges::find(Words, text);
    if (word == Words.end())
        return false;
    pivot = static_cast<Pivot>(word - Words.begin());
    return true;
}

void Widget::SetSize(Vec2 size) {
    m_Size = glm::max(size, Vec2(0));
    OnReshaped();
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * PivotFraction(m_Pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect Widget::WorldRect() const {
    return TransformRect(GetNode().WorldMatrix(), LocalRect());
}

bool Widget::IsVisible() const {
    if (!IsShown())
        return false;
    const Rect own = WorldRect();
    // Each clipping panel above is tested by itself; touching its edge still counts as visible.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        const Ref<Panel> panel = above->Get<Panel>();
        if (!panel || !panel->Clips)
            continue;
        // Not `Overlaps`: a widget without a size is still visible at its point.
        const Rect frame = panel->WorldRect();
        if (glm::any(glm::greaterThan(own.Min(), frame.Max())) || glm::any(glm::lessThan(own.Max(), frame.Min())))
            return false;
    }
    return true;
}

void Widget::ShapeBranch(DrawState& state) const {
    Drawable::ShapeBranch(state);
    state.tint.a *= m_Color.a;
    state.grey |= Grey;
}

Rect TransformRect(const Mat4& transform, const Rect& rect) {
    const Vec2 center(transform * Vec4(rect.Center(), 0, 1));
    // Each side adds up what both axes reach: 100 by 20 turned by 90 degrees becomes 20 by 100.
    return Rect::Centered(center,
                          glm::abs(Vec2(transform[0])) * rect.width + glm::abs(Vec2(transform[1])) * rect.height);
}

std::optional<Rect> BoundsOfChildren(const Node& node) {
    std::optional<Rect> bounds;
    for (const Node* child : node.ChildSpan()) {
        if (!child->IsActive())
            continue;
        const Ref<Widget> widget = child->Get<Widget>();
        const bool measures = widget && widget->IsEnabled() && !widget->LocalRect().IsEmpty();
        // A child that measures stands for its whole branch; any other active one is looked
        // through to its children. Either result is in the child's units.
        if (const std::optional<Rect> own = measures ? widget->LocalRect() : BoundsOfChildren(*child)) {
            const Rect placed = TransformRect(ToParent(*child), *own);
            bounds = bounds ? bounds->Union(placed) : placed;
        }
    }
    return bounds;
}
