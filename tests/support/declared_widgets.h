// What a list row's or a panel's declared widgets miss in the layout that it is made from. The window lifetimes check
// every window's own table; a part that is not a window is checked by the tests of its folder, under the node of the
// layout where it is bound: one part at a time with MissingWidgets, or a folder's list of them with
// ExpectRowsInTheirLayouts.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"

// The paths that are missing or of the wrong kind under that node of the layout (empty for its root), or the
// layout's path and the node's where those are missing themselves.
inline std::vector<std::string> MissingWidgets(std::string_view layoutPath, std::string_view under,
                                               std::span<const DeclaredWidget> widgets) {
    const std::shared_ptr<Prefab> layout = Resources::Load<Prefab>(layoutPath);
    if (!layout)
        return {std::string(layoutPath)};
    const Ref<Node> root = layout->Root().TryFind(under);
    if (!root)
        return {std::string(layoutPath) + ":" + std::string(under)};
    std::vector<std::string> missing;
    for (const DeclaredWidget& widget : widgets) {
        if (!widget.Holds(*root, widget.Path))
            missing.emplace_back(widget.Path);
    }
    return missing;
}

template <class Part>
std::vector<std::string> MissingWidgets(std::string_view layoutPath, std::string_view under = {}) {
    return MissingWidgets(layoutPath, under, DeclaredWidgetsOf<Part>());
}

struct RowInLayout {
    std::string_view Name;
    std::string_view Layout;  // The window's layout.
    std::string_view Node;    // The row's node under the layout's root; empty for the root itself.
    std::vector<DeclaredWidget> Widgets;
};

template <class Row>
RowInLayout RowOf(std::string_view name, std::string_view layout, std::string_view node) {
    return {name, layout, node, DeclaredWidgetsOf<Row>()};
}

// Fails for each row that declares nothing, and names what each row's node misses.
inline void ExpectRowsInTheirLayouts(const std::vector<RowInLayout>& rows) {
    for (const RowInLayout& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_FALSE(row.Widgets.empty());
        EXPECT_EQ(MissingWidgets(row.Layout, row.Node, row.Widgets), std::vector<std::string>{})
            << row.Name << " under " << row.Layout << ":" << row.Node;
    }
}
