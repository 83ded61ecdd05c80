// The hub through which models and windows tell open windows to refresh without knowing them. An event is delivered
// at once, in the order of registration. Windows listen through View.
//
// Each event declares what it carries (ui_event_string_type.h), and both ends are checked against that declaration:
//
//     EventsManager::UINotificationEvents(UIEvent::DeleteFriend, event.UserID);  // UserID must be a u32.
//     EventsManager::UINotificationEvents(UIEvent::UpdateBagData);                // Carries nothing.
#pragma once

#include <concepts>
#include <span>
#include <string>

#include "base/callback.h"
#include "core/windows/ui_event_string_type.h"

namespace detail {

template <class Payload>
struct EventCallbackOf {
    using type = Callback<void(const Payload&)>;
};
template <>
struct EventCallbackOf<void> {
    using type = Callback<void()>;
};

}  // namespace detail

// What a listener to an event with that payload is called with.
template <class Payload>
using EventCallback = typename detail::EventCallbackOf<Payload>::type;

// A listener and the event it listens to.
template <class Kind, class Payload>
struct EventMessage {
    TypedEvent<Kind, Payload> EventType;
    EventCallback<Payload> Handler;
};

namespace EventsManager {

namespace detail {

// Below the typed surface an event's value travels as an untyped pointer. Every name is reached only through its
// typed constant, so the pointer always points to the declared type.
using ErasedCallback = Callback<void(const void*)>;

void RegisterUI(std::string_view name, ErasedCallback handler);
void RaiseUI(std::string_view name, const void* param);
void RegisterNetwork(std::string_view name, ErasedCallback handler);
void RaiseNetwork(std::string_view name, const void* param);

template <class Payload>
ErasedCallback Erase(EventCallback<Payload> handler) {
    const Owner owner = handler.GetOwner();
    return ErasedCallback(owner, [handler = std::move(handler)]([[maybe_unused]] const void* param) {
        if constexpr (std::is_void_v<Payload>)
            handler();
        else
            handler(*static_cast<const Payload*>(param));
    });
}

}  // namespace detail

// Nothing happens for an empty handler. The same handler registered twice is called twice.
template <class Payload>
void UIRegistrationEvent(EventMessage<UIEventStringType, Payload> message) {
    if (message.Handler)
        detail::RegisterUI(NameOf(message.EventType.Type), detail::Erase<Payload>(std::move(message.Handler)));
}

// Removes each name with all its listeners, whichever window registered them.
void UIRemoveEvent(std::span<const std::string> names);

inline void UINotificationEvents(TypedUIEvent<void> event) {
    detail::RaiseUI(NameOf(event.Type), nullptr);
}

// The value must have exactly the declared type: a u32 event takes no i32, so convert where that is meant.
template <class Payload, class Value>
requires std::same_as<Value, Payload>
void UINotificationEvents(TypedUIEvent<Payload> event, const Value& param) {
    detail::RaiseUI(NameOf(event.Type), &param);
}

// Network events have one listener each; a second is logged and refused.
template <class Payload>
void NetworkRegistrationEvent(EventMessage<NetworkEventStringType, Payload> message) {
    if (message.Handler)
        detail::RegisterNetwork(NameOf(message.EventType.Type), detail::Erase<Payload>(std::move(message.Handler)));
}

void NetworkRemoveEvent(std::span<const std::string> names);

// The listeners of both kinds whose owner still lives: for tests that look for leaks.
std::size_t ListenerCount();

inline void NetworkNotificationEvents(TypedNetworkEvent<void> event) {
    detail::RaiseNetwork(NameOf(event.Type), nullptr);
}

template <class Payload, class Value>
requires std::same_as<Value, Payload>
void NetworkNotificationEvents(TypedNetworkEvent<Payload> event, const Value& param) {
    detail::RaiseNetwork(NameOf(event.Type), &param);
}

}  // namespace EventsManager
