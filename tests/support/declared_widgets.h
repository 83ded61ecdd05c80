// What a list row's or a panel's declared widgets miss in the layout that it is made from. The window lifetimes check
// every window's own table; a part that is not a window is checked by the tests of its folder, under the node of the
// layout where it is bound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"

// The paths that are missing or of the wrong kind under that node of the layout, or the layout's path and the node's
// where those are missing themselves.
template <class Part>
std::vector<std::string> MissingWidgets(std::string_view layoutPath, std::string_view under = {}) {
    const std::shared_ptr<Prefab> layout = Resources::Load<Prefab>(layoutPath);
    if (!layout)
        return {std::string(layoutPath)};
    const Ref<Node> root = layout->Root().TryFind(under);
    if (!root)
        return {std::string(layoutPath) + ":" + std::string(under)};
    std::vector<std::string> missing;
    for (const DeclaredWidget& widget : DeclaredWidgetsOf<Part>()) {
        if (!widget.Holds(*root, widget.Path))
            missing.emplace_back(widget.Path);
    }
    return missing;
}
