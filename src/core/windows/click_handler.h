// The one way to answer a click: OnClick gives the node at a path below a root (the empty path is the root itself) a
// handler, which takes the clicked node or nothing, for as long as its owner lives. Windows (View) and window parts
// (BaseWnd) have it as a method that owns the handler themselves; anything else names its owner:
//
//     OnClick("Close", [] { WindowsManager::Instance().Close<PetWnd>(); });     // in a window
//     OnClick(copy, "Head", [this](Node& head) { ShowCard(head); });           // a node of a cloned row
//     OnClick(this, m_Root, "Buy", [this] { Buy(); });                        // a plain object
//
// A handler replaces the node's earlier one. A button plays its press sound whatever binds it. An empty root is
// skipped; a missing child is a content error, one line in the error log.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "base/ref.h"

class Node;

struct ClickHandler : std::function<void(Node&)> {
    ClickHandler() = default;
    ClickHandler(std::nullptr_t) {}

    template <std::invocable<Node&> Function>
    ClickHandler(Function handler) : function(std::move(handler)) {}

    template <std::invocable<> Function>
    requires(!std::invocable<Function, Node&>) ClickHandler(Function handler)
        : function([handler = std::move(handler)](Node&) mutable { handler(); }) {}
};

// Gives the node that now answers, or null.
Ref<Node> OnClick(Owner owner, Ref<Node> root, std::string_view path, ClickHandler handler);
