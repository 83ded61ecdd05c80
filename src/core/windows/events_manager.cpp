#include "core/windows/events_manager.h"

#include <map>

#include "base/containers.h"
#include "base/log.h"
#include "base/singleton.h"

namespace {

struct Hub : Singleton<Hub> {
    std::map<std::string, Listeners<const EventParam&>, std::less<>> mUIEvents;
    std::map<std::string, EventCallback, std::less<>> mNetworkEvents;
};

}  // namespace

std::string_view NameOf(UIEventStringType event) {
    switch (event) {
#define UI_EVENT_NAME(name, value) \
    case UIEventStringType::name:  \
        return #name;
        UI_EVENTS(UI_EVENT_NAME)
#undef UI_EVENT_NAME
    }
    return {};
}

namespace EventsManager {

void UIRegistrationEvent(EventMessage message) {
    Hub::Instance().mUIEvents[message.EventType].Add(std::move(message.Handler));
}

void UIRemoveEvent(std::span<const std::string> names) {
    for (const std::string& name : names)
        Hub::Instance().mUIEvents.erase(name);
}

void UINotificationEvents(std::string_view name, const EventParam& param) {
    if (const auto* listeners = Find(Hub::Instance().mUIEvents, name))
        listeners->Notify(param);
}

void UINotificationEvents(UIEventStringType event, const EventParam& param) {
    UINotificationEvents(NameOf(event), param);
}

void NetworkRegistrationEvent(EventMessage message) {
    if (!Hub::Instance().mNetworkEvents.try_emplace(message.EventType, message.Handler).second)
        LogError("NetworkRegistrationEvent Now EventType Registered Event -> {}", message.EventType);
}

void NetworkRemoveEvent(std::span<const std::string> names) {
    for (const std::string& name : names)
        Hub::Instance().mNetworkEvents.erase(name);
}

void NetworkNotificationEvents(std::string_view name, const EventParam& param) {
    if (const auto* listener = Find(Hub::Instance().mNetworkEvents, name))
        (*listener)(param);
}

}  // namespace EventsManager
