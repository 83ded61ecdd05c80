// A window's widgets, declared once: each field beside the path under the window's root where it is found. The window
// lists them in a public static function and binds them when it is created:
//
//     std::span<const WidgetField<UIAddressWnd>> UIAddressWnd::DeclaredWidgets() {
//         static constexpr WidgetField<UIAddressWnd> widgets[]{
//             WidgetAt<&UIAddressWnd::NameInput>("NameInput"),         // A Ref<TextInput>: the node's TextInput.
//             WidgetAt<&UIAddressWnd::StateItem>("StateListBtn/Item"),  // A Ref<Node>: the node itself.
//         };
//         return widgets;
//     }
//
//     void UIAddressWnd::OnCreate() {
//         BindWidgets(*this);
//         ...
//
// REGISTER_WINDOW keeps the list with the window's class, so a test checks every path against the layout: a node
// renamed in a layout fails that test, and not a player.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/click_handler.h"
#include "engine/scene/node.h"

template <class Window>
struct WidgetField {
    std::string_view Path;
    // Finds the node and keeps it, or its component, in the window's field; a miss is a content error, as for Find.
    void (*Bind)(Window& window, const Node& root, const WidgetField& field);
    // Whether the layout under root has the node, with the component that the field wants. Reports nothing.
    bool (*Holds)(const Node& root, std::string_view path);
    // For a row that answers a click: what its press declares.
    std::optional<PressDeclaration> Press;
};

namespace detail {

template <class Member>
struct WidgetMember {
    static_assert(sizeof(Member) == 0, "a declared widget is a Ref<...> field of its window");
};
template <class Window, class T>
struct WidgetMember<Ref<T> Window::*> {
    using WindowType = Window;
    using WidgetType = T;
};

}  // namespace detail

// One row of a window's table: the field, named by its address, and its path under the window's root.
template <auto Member>
constexpr WidgetField<typename detail::WidgetMember<decltype(Member)>::WindowType> WidgetAt(std::string_view path) {
    using Window = typename detail::WidgetMember<decltype(Member)>::WindowType;
    using T = typename detail::WidgetMember<decltype(Member)>::WidgetType;
    return {path,
            [](Window& window, const Node& root, const WidgetField<Window>& field) {
                if constexpr (std::is_same_v<T, Node>)
                    window.*Member = root.Find(field.Path);
                else
                    window.*Member = root.template Find<T>(field.Path);
            },
            [](const Node& root, std::string_view at) {
                if constexpr (std::is_same_v<T, Node>)
                    return static_cast<bool>(root.TryFind(at));
                else
                    return static_cast<bool>(root.template TryFind<T>(at));
            }};
}

// A row for a field that the part inherits: a pointer to a base's field names the base, so WidgetAt cannot take it.
template <class Part, auto Member>
constexpr WidgetField<Part> InheritedWidgetAt(std::string_view path) {
    using Base = typename detail::WidgetMember<decltype(Member)>::WindowType;
    using T = typename detail::WidgetMember<decltype(Member)>::WidgetType;
    static_assert(std::is_base_of_v<Base, Part>);
    return {path,
            [](Part& part, const Node& root, const WidgetField<Part>& field) {
                if constexpr (std::is_same_v<T, Node>)
                    static_cast<Base&>(part).*Member = root.Find(field.Path);
                else
                    static_cast<Base&>(part).*Member = root.template Find<T>(field.Path);
            },
            [](const Node& root, std::string_view at) {
                if constexpr (std::is_same_v<T, Node>)
                    return static_cast<bool>(root.TryFind(at));
                else
                    return static_cast<bool>(root.template TryFind<T>(at));
            }};
}

// A row for a node that a layout may leave out: the field stays empty where it is missing, and nothing is reported.
// The check of a layout still fails where the node stands but lacks the component that the field wants.
template <auto Member>
constexpr WidgetField<typename detail::WidgetMember<decltype(Member)>::WindowType> OptionalWidgetAt(
    std::string_view path) {
    using Window = typename detail::WidgetMember<decltype(Member)>::WindowType;
    using T = typename detail::WidgetMember<decltype(Member)>::WidgetType;
    return {path,
            [](Window& window, const Node& root, const WidgetField<Window>& field) {
                if constexpr (std::is_same_v<T, Node>)
                    window.*Member = root.TryFind(field.Path);
                else
                    window.*Member = root.template TryFind<T>(field.Path);
            },
            [](const Node& root, std::string_view at) {
                if constexpr (std::is_same_v<T, Node>)
                    return true;
                else
                    return !root.TryFind(at) || static_cast<bool>(root.template TryFind<T>(at));
            }};
}

namespace detail {

template <class Handler>
struct ClickMember {
    static_assert(sizeof(Handler) == 0,
                  "a declared click calls a function of its window that takes nothing or the clicked node, or a "
                  "function that takes the window");
};
// A handler of a press that sends may return whether it sent (click_handler.h).
template <class Window, class Result>
requires(std::is_same_v<Result, void> || std::is_same_v<Result, bool>) struct ClickMember<Result (Window::*)()> {
    using WindowType = Window;
};
template <class Window, class Result>
requires(std::is_same_v<Result, void> || std::is_same_v<Result, bool>) struct ClickMember<Result (Window::*)(Node&)> {
    using WindowType = Window;
};
template <class Window, class Result>
requires(std::is_same_v<Result, void> || std::is_same_v<Result, bool>) struct ClickMember<Result (*)(Window&)> {
    using WindowType = Window;
};

// The guard that a SendsAt row names: the window's own, or the one that its window handed it.
template <class Window>
SpendGuard* GuardOf(Window& window, SpendGuard Window::*guard) {
    return &(window.*guard);
}
template <class Window>
SpendGuard* GuardOf(Window& window, SpendGuard* Window::*guard) {
    return window.*guard;
}

template <auto Handler, auto Guard>
constexpr WidgetField<typename ClickMember<decltype(Handler)>::WindowType> PressRow(std::string_view path,
                                                                                    PressDeclaration declaration) {
    using Window = typename ClickMember<decltype(Handler)>::WindowType;
    return {path,
            [](Window& window, const Node& root, const WidgetField<Window>& field) {
                static_assert(std::is_base_of_v<Referable, Window>, "a declared click lives as long as its owner");
                PressBinding press{*field.Press};
                if constexpr (Guard != nullptr)
                    press.Guard = GuardOf(window, Guard);
                OnClick(&window, root.Find(field.Path), {}, press, [&window](Node& clicked) {
                    if constexpr (std::is_invocable_v<decltype(Handler), Window&, Node&>)
                        return std::invoke(Handler, window, clicked);
                    else
                        return std::invoke(Handler, window);
                });
            },
            [](const Node& root, std::string_view at) { return static_cast<bool>(root.TryFind(at)); }, declaration};
}

}  // namespace detail

// A row that answers a click on the node at its path (the empty path is the root) by calling the window's function,
// which takes nothing or the clicked node, or a function that takes the window, for as long as the window lives:
//
//     ClickAt<&UIGiveWnd::OnSearch>("SearchBtn"),
//     ClickAt<&CloseWindowOf<UIGiveWnd>>("CloseBtn"),
//
// It replaces the node's earlier handler, as OnClick does (click_handler.h). Its press sends nothing. One that leads
// toward a request (the bag's Give opens the window that gives) may name its window's guard, and then does nothing
// while that guard waits, as the window's presses that send do:
//
//     ClickAt<&UIBagWnd::OnGive, &UIBagWnd::m_Acting>("Bag/info/Give"),
//
// A press that sends is declared with one of the three rows below, which bind it as OnClick with a declaration does:
//
//     SendsAt<&UIExchange::OK, &UIExchange::m_Spend>("OKBtn", UntilAnswer<LC_Cmd_ShopItemResult>()),
//     HeldAt<&UIExchange::Trade>("TradeBtn", "its confirmation stands in front"),
//     RepeatsAt<&UIFriend::Refresh>("RefreshBtn", "a query that changes nothing"),
//
// The guard of SendsAt is a SpendGuard field of the window, or a pointer to one that a row is handed by its window.
template <auto Handler, auto Guard = nullptr>
constexpr WidgetField<typename detail::ClickMember<decltype(Handler)>::WindowType> ClickAt(std::string_view path) {
    return detail::PressRow<Handler, Guard>(path, {});
}

template <auto Handler, auto Guard>
constexpr WidgetField<typename detail::ClickMember<decltype(Handler)>::WindowType> SendsAt(std::string_view path,
                                                                                           PressWait wait) {
    return detail::PressRow<Handler, Guard>(path, {.Kind = PressKind::Guarded, .Wait = wait});
}

template <auto Handler>
constexpr WidgetField<typename detail::ClickMember<decltype(Handler)>::WindowType> HeldAt(std::string_view path,
                                                                                          std::string_view why) {
    return detail::PressRow<Handler, nullptr>(path, {.Kind = PressKind::Held, .Reason = why});
}

template <auto Handler>
constexpr WidgetField<typename detail::ClickMember<decltype(Handler)>::WindowType> RepeatsAt(std::string_view path,
                                                                                             std::string_view why) {
    return detail::PressRow<Handler, nullptr>(path, {.Kind = PressKind::Repeats, .Reason = why});
}

// A declared widget as a test sees it, whatever its window.
struct DeclaredWidget {
    std::string_view Path;
    bool (*Holds)(const Node& root, std::string_view path);
    std::optional<PressDeclaration> Press;  // For a row that answers a click.
};

template <class Window>
concept DeclaresWidgets = requires {
    Window::DeclaredWidgets();
};

// The widgets that a window class declares; none for one that finds its widgets otherwise.
template <class Window>
std::vector<DeclaredWidget> DeclaredWidgetsOf() {
    std::vector<DeclaredWidget> widgets;
    if constexpr (DeclaresWidgets<Window>) {
        for (const WidgetField<Window>& field : Window::DeclaredWidgets())
            widgets.push_back({field.Path, field.Holds, field.Press});
    }
    return widgets;
}

// A class whose table BindWidgets binds somewhere in the program, a window's or a list row's or a panel's. Each is
// known before main starts, since binding a table makes its class known, so a test reads every table that the program
// binds with no list kept by hand.
struct DeclaredTable {
    const std::type_info* Class;
    std::vector<DeclaredWidget> (*Widgets)();
};

// In no fixed order.
std::span<const DeclaredTable> DeclaredTables();

namespace detail {

bool AddDeclaredTable(DeclaredTable table);
template <class Part>
inline const bool TableIsKnown = AddDeclaredTable({&typeid(Part), &DeclaredWidgetsOf<Part>});

}  // namespace detail

// Fills every field that a part declares, from under the node given: for a list row or a panel that is not a window
// of its own, which declares its table just as a window does and binds it where its node is made.
template <class Part>
void BindWidgets(Part& part, const Node& root) {
    static_cast<void>(detail::TableIsKnown<Part>);
    for (const WidgetField<Part>& field : Part::DeclaredWidgets())
        field.Bind(part, root, field);
}

// Fills every field that the window declares, from under its root.
template <class Window>
void BindWidgets(Window& window) {
    BindWidgets(window, window.GetNode());
}
