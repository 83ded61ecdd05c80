// Puts the active children of its node into equal cells. It does so at the end of a frame in which it is enabled, and
// then disables itself: enabling it asks for a new arrangement.
#pragma once

#include <functional>
#include <optional>

#include "base/callback.h"
#include "ui/widgets/widget.h"

class Grid : public Component {
public:
    static constexpr bool CopiedWhole = true;

    void Arrange();
    void ArrangeLater() { SetEnabled(true); }

    // These also arrange later. A removed child is hidden and stays where it is; destroying it is up to the caller.
    void AddChild(Node& child);
    void RemoveChild(Node& child);
    void MoveToFront(Node& child);

    // Orders children by the number that their name is; any other name counts as 0.
    static bool ByNumber(const Node& a, const Node& b);

    Vec2 Cell{100, 100};
    bool Vertical = true;  // Whether children follow each other downward or to the right.
    int PerLine = 0;       // Children before the next column or row starts; 0 is no limit.
    // The most that a line of cells may take along it; 0 is no limit. A longer line is drawn smaller to fit, its cells
    // and its children alike, so that what a child holds keeps its proportions and its distance from the next.
    f32 MaxLength = 0;
    // The point of the whole block of cells that sits on the node. None: the centre of the first cell.
    std::optional<Pivot> Origin;
    // None: the order of the children.
    std::function<bool(const Node&, const Node&)> Sort;

    Listeners<> Arranged;

private:
    void OnLateUpdate(f32 /*delta*/) override { Arrange(); }
};
