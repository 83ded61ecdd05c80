// The hub through which models and windows tell open windows to refresh without knowing them. An event is delivered
// at once, in the order of registration. Windows listen through View.
#pragma once

#include <any>
#include <span>
#include <string>

#include "base/callback.h"
#include "core/windows/ui_event_string_type.h"

// What an event carries, if anything. Raiser and listener must agree on the exact type.
using EventParam = std::any;
using EventCallback = Callback<void(const EventParam&)>;

struct EventMessage {
    std::string EventType;
    EventCallback Handler;
};

namespace EventsManager {

void UIRegistrationEvent(EventMessage message);
// Removes each name with all its listeners, whichever window registered them.
void UIRemoveEvent(std::span<const std::string> names);
void UINotificationEvents(std::string_view name, const EventParam& param = {});
void UINotificationEvents(UIEventStringType event, const EventParam& param = {});

// Network events have one listener each; a second is logged and refused.
void NetworkRegistrationEvent(EventMessage message);
void NetworkRemoveEvent(std::span<const std::string> names);
void NetworkNotificationEvents(std::string_view name, const EventParam& param = {});

}  // namespace EventsManager
