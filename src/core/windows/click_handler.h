// What a click calls: anything that takes the clicked node, or takes nothing.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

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
