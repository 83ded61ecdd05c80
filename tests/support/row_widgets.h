// The check that a list row or panel, which is not a window of its own and so escapes the check of every window's
// layout, finds its declared widgets under the node of its window's layout that it is made from.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"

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

// Fails for each declared widget that the row's node lacks, or that lacks the component its field wants.
inline void ExpectRowsInTheirLayouts(const std::vector<RowInLayout>& rows) {
    for (const RowInLayout& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_FALSE(row.Widgets.empty());
        const std::shared_ptr<Prefab> layout = Resources::Load<Prefab>(row.Layout);
        ASSERT_TRUE(layout);
        const Node* at = &layout->Root();
        Ref<Node> found;
        if (!row.Node.empty()) {
            found = layout->Root().TryFind(row.Node);
            ASSERT_TRUE(found) << row.Layout << " has no " << row.Node;
            at = found.Get();
        }
        for (const DeclaredWidget& widget : row.Widgets)
            EXPECT_TRUE(widget.Holds(*at, widget.Path)) << row.Node << " lacks " << widget.Path;
    }
}
