/*
 * Lays the active children out in lines of equal cells, and then disables the grid, so that one
 * request gives one arrangement. Adding, removing or moving a child only changes the tree and
 * enables the grid again, so several changes before its next update share one pass.
 */
#include "ui/scrolling/grid.h"

#include <algorithm>

#include "base/numbers.h"

void Grid::Arrange() {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
    if (Sort)
        std::ranges::stable_sort(children, [this](const Node* a, const Node* b) { return Sort(*a, *b); });

    const int count = static_cast<int>(children.size());
    const int perLine = PerLine > 0 ? PerLine : std::max(count, 1);
    const auto columnAndRow = [this](int along, int across) {
        return Vertical ? Vec2(across, along) : Vec2(along, across);
    };

    // Only the fullest line counts. Five cells of 100 with a `MaxLength` of 400 give a fit of 0.8,
    // so cells become 80 long.
    const f32 length = static_cast<f32>(std::min(count, perLine)) * (Vertical ? Cell.y : Cell.x);
    const f32 fit = MaxLength > 0 && length > MaxLength ? MaxLength / length : 1;
    const Vec2 cell = Cell * fit;

    Vec2 first(0);
    if (Origin) {
        // Lines are rounded up, and a short line counts as a full one: 7 children at 3 a line make
        // a block of 3 by 3.
        const Vec2 block = columnAndRow(perLine, (count + perLine - 1) / perLine) * cell;
        const Vec2 topLeft = block * (Vec2(0, 1) - PivotFraction(*Origin));
        first = topLeft + cell * Vec2(0.5f, -0.5f);
    }
    int index = 0;
    for (Node* child : children) {
        const Vec2 place = first + columnAndRow(index % perLine, index / perLine) * cell * Vec2(1, -1);
        child->SetPosition(Vec3(place, child->Position().z));
        if (MaxLength > 0)
            child->SetScale(Vec3(fit, fit, child->Scale().z));
        ++index;
    }

    // Comes before the listeners are told, so that one that calls `ArrangeLater` still gets its
    // new pass.
    SetEnabled(false);
    Arranged.Notify();
}

void Grid::AddChild(Node& child) {
    child.SetParent(GetNode());
    ArrangeLater();
}

void Grid::RemoveChild(Node& child) {
    child.SetActive(false);
    ArrangeLater();
}

void Grid::MoveToFront(Node& child) {
    child.SetSiblingIndex(0);
    ArrangeLater();
}

bool Grid::ByNumber(const Node& a, const Node& b) {
    return Parse<i32>(a.Name()).value_or(0) < Parse<i32>(b.Name()).value_or(0);
}
