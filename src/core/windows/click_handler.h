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
//
// A plain OnClick's press sends nothing: one that sends a request (sent_requests.h) is an error in the log. A press
// that sends is bound with its declaration (press_declaration.h). A guarded one names the guard that it shares, the
// window's, handed down to its rows; the binding drops the press while that guard is armed, and arms it with the
// declared wait when a request left during the press:
//
//     OnClick(this, copy, "Claim", GuardedPress(m_Claiming, UntilAnswer<LC_Cmd_GetTaskReward>().WithWait()),
//             [this, id] { Claim(id); });
//     OnClick(this, copy, "Look", RepeatedPress("a query that changes nothing"), [this, id] { Query(id); });
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/ref.h"
#include "core/windows/press_declaration.h"

class Node;
class SpendGuard;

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

// A press's declaration, with the guard of a guarded one, which lives as long as the handler's owner. A plain press
// may name a guard too: it sends nothing and arms nothing, and is dropped while the guard is armed.
struct PressBinding {
    PressDeclaration Declaration;
    SpendGuard* Guard = nullptr;
};

PressBinding GuardedPress(SpendGuard& guard, PressWait wait);
// What stands in front after the first press, and so takes the second.
PressBinding HeldPress(std::string_view why);
// Why a second press may send the same request again.
PressBinding RepeatedPress(std::string_view why);

namespace detail {

// A press's handler, which answers whether it sent the press's request: the guard is armed only when it did and a
// request left. A handler that returns nothing leaves it to the count of requests.
using PressHandler = std::function<bool(Node&)>;

template <class Function>
PressHandler PressHandlerOf(Function handler) {
    if constexpr (std::invocable<Function&, Node&>) {
        if constexpr (std::is_same_v<std::invoke_result_t<Function&, Node&>, bool>)
            return handler;
        else
            return [handler = std::move(handler)](Node& clicked) mutable {
                handler(clicked);
                return true;
            };
    } else if constexpr (std::is_same_v<std::invoke_result_t<Function&>, bool>) {
        return [handler = std::move(handler)](Node&) mutable { return handler(); };
    } else {
        return [handler = std::move(handler)](Node&) mutable {
            handler();
            return true;
        };
    }
}

Ref<Node> BindPress(Owner owner, Ref<Node> root, std::string_view path, PressBinding press, PressHandler handler);

}  // namespace detail

// The handler takes the clicked node or nothing, and may return whether it sent (for a press that may send something
// else instead, such as the query of a window that it opens).
template <class Function>
Ref<Node> OnClick(Owner owner, Ref<Node> root, std::string_view path, PressBinding press, Function handler) {
    return detail::BindPress(owner, root, path, press, detail::PressHandlerOf(std::move(handler)));
}
