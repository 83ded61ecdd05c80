// The base of windows: the script on the root of a layout. A window names its layout, says how long it may stay open
// (window_lifetime.h) and, if others refresh it while it is open, keeps a handle to itself, which empties when it is
// destroyed:
//
//     static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailWnd";
//     static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
//     static inline Ref<UIEmailWnd> Instance;  // Set in OnCreate.
//     REGISTER_WINDOW(UIEmailWnd);  // In the .cpp.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "core/windows/click_handler.h"
#include "core/windows/events_manager.h"
#include "core/windows/window_lifetime.h"
#include "engine/scene/bindings.h"

namespace detail {

// The one parameter that a listener declares, where it declares exactly one (a generic lambda declares none).
template <class Member>
struct CallParameter {};
template <class Result, class Class, class Parameter>
struct CallParameter<Result (Class::*)(Parameter)> {
    using type = Parameter;
};
template <class Result, class Class, class Parameter>
struct CallParameter<Result (Class::*)(Parameter) const> {
    using type = Parameter;
};
template <class Result, class Class, class Parameter>
struct CallParameter<Result (Class::*)(Parameter) noexcept> {
    using type = Parameter;
};
template <class Result, class Class, class Parameter>
struct CallParameter<Result (Class::*)(Parameter) const noexcept> {
    using type = Parameter;
};

template <class Function>
struct SoleParameter {};
template <class Function>
requires requires {
    &Function::operator();
}
struct SoleParameter<Function> : CallParameter<decltype(&Function::operator())> {};
template <class Result, class Parameter>
struct SoleParameter<Result (*)(Parameter)> {
    using type = Parameter;
};
template <class Result, class Parameter>
struct SoleParameter<Result (*)(Parameter) noexcept> {
    using type = Parameter;
};

}  // namespace detail

// A function that can listen to an event carrying Payload: it takes nothing for an event that carries nothing, and
// else the payload itself, by value or by constant reference. A listener that takes a u32 for an i32 event would
// compile through a silent conversion, so it is refused.
template <class Function, class Payload>
concept ListenerOf = (std::is_void_v<Payload> && std::invocable<Function&>) ||
                     (!std::is_void_v<Payload> && std::invocable<Function&, const Payload&> && (!requires {
                         typename detail::SoleParameter<Function>::type;
                     } || std::same_as<std::remove_cvref_t<typename detail::SoleParameter<Function>::type>, Payload>));

class View : public Component {
public:
    // Listens until the window is destroyed. The listener takes what the event carries:
    //
    //     UIRegistrationEvent(UIEvent::UpdateName, [this] { ShowName(); });
    //     UIRegistrationEvent(UIEvent::DeleteFriend, [this](u32 userId) { RemoveRow(userId); });
    template <class Payload, ListenerOf<Payload> Function>
    void UIRegistrationEvent(TypedUIEvent<Payload> event, Function handler) {
        UIRegistrationEvent(EventMessage<UIEventStringType, Payload>{event, {this, std::move(handler)}});
    }
    template <class Payload>
    void UIRegistrationEvent(EventMessage<UIEventStringType, Payload> message) {
        if (!message.Handler)
            return;
        RememberUIEvent(NameOf(message.EventType.Type));
        EventsManager::UIRegistrationEvent(std::move(message));
    }
    void UIRemoveEvent(std::initializer_list<UIEventStringType> events);

    template <class Payload, ListenerOf<Payload> Function>
    void NetworkRegistrationEvent(TypedNetworkEvent<Payload> event, Function handler) {
        NetworkRegistrationEvent(EventMessage<NetworkEventStringType, Payload>{event, {this, std::move(handler)}});
    }
    template <class Payload>
    void NetworkRegistrationEvent(EventMessage<NetworkEventStringType, Payload> message) {
        if (message.Handler && RememberNetworkEvent(NameOf(message.EventType.Type)))
            EventsManager::NetworkRegistrationEvent(std::move(message));
    }

protected:
    // Click handlers that live as long as this window (click_handler.h): of the child at that path, of a node such as
    // a cloned row's, or of that node's child.
    Ref<Node> OnClick(std::string_view path, ClickHandler handler);
    Ref<Node> OnClick(Ref<Node> node, ClickHandler handler);
    Ref<Node> OnClick(Ref<Node> root, std::string_view path, ClickHandler handler);

    // Removes the window's events. An override must call it.
    void OnDestroy() override;

private:
    void RememberUIEvent(std::string_view name);
    // False, with an error line, when this window already listens to that name.
    bool RememberNetworkEvent(std::string_view name);

    std::vector<std::string> UIEvents;
    std::vector<std::string> NetworkEvents;
};
