/*
 * Holds the listeners in two maps keyed by event name and delivers an event by looking its name up
 * and calling what it finds before the raise returns. A UI name has a list of listeners, a network
 * name a single one. Removal works by name, not by listener, and raising a name without an entry
 * does nothing.
 */
#include "core/windows/events_manager.h"

#include <map>

#include "base/containers.h"
#include "base/log.h"
#include "base/singleton.h"

namespace {

using EventsManager::detail::ErasedCallback;

struct Hub : Singleton<Hub> {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Listeners<const void*>, std::less<>> mUIEvents;
    std::map<std::string, ErasedCallback, std::less<>> mNetworkEvents;
};

}  // namespace

std::string_view NameOf(UIEventStringType event) {
    switch (event) {
#define UI_EVENT_NAME(name, value, ...) \
    case UIEventStringType::name:       \
        return #name;
        UI_EVENTS(UI_EVENT_NAME)
#undef UI_EVENT_NAME
    }
    // Reached only by a value outside the list, such as one cast from a number; its name is empty.
    return {};
}

std::string_view NameOf([[maybe_unused]] NetworkEventStringType event) {
    switch (event) {
#define NETWORK_EVENT_NAME(name, value, ...) \
    case NetworkEventStringType::name:       \
        return #name;
        NETWORK_EVENTS(NETWORK_EVENT_NAME)
#undef NETWORK_EVENT_NAME
    }
    // With an empty list the switch has no cases, so every value ends here.
    return {};
}

namespace EventsManager {

void detail::RegisterUI(std::string_view name, ErasedCallback handler) {
    auto& events = Hub::Instance().mUIEvents;
    auto found = events.find(name);
    if (found == events.end())
        found = events.emplace(std::string(name), Listeners<const void*>()).first;
    found->second.Add(std::move(handler));
}

void UIRemoveEvent(std::span<const std::string> names) {
    for (const std::string& name : names)
        Hub::Instance().mUIEvents.erase(name);
}

// `param` points to the value the raiser passed and is good only during the call; a listener that
// needs it later must copy it.
void detail::RaiseUI(std::string_view name, const void* param) {
    if (const auto* listeners = Find(Hub::Instance().mUIEvents, name))
        listeners->Notify(param);
}

void detail::RegisterNetwork(std::string_view name, ErasedCallback handler) {
    // try_emplace leaves the first listener in place. An entry keeps its name taken until
    // NetworkRemoveEvent erases it, even after the listener's owner is gone.
    if (!Hub::Instance().mNetworkEvents.try_emplace(std::string(name), std::move(handler)).second)
        LogError("NetworkRegistrationEvent Now EventType Registered Event -> {}", name);
}

void NetworkRemoveEvent(std::span<const std::string> names) {
    for (const std::string& name : names)
        Hub::Instance().mNetworkEvents.erase(name);
}

std::size_t ListenerCount() {
    const Hub& hub = Hub::Instance();
    std::size_t count = 0;
    for (const auto& [name, listeners] : hub.mUIEvents)
        count += listeners.Count();
    for (const auto& [name, listener] : hub.mNetworkEvents)
        count += listener ? 1 : 0;
    return count;
}

void detail::RaiseNetwork(std::string_view name, const void* param) {
    if (const auto* listener = Find(Hub::Instance().mNetworkEvents, name))
        (*listener)(param);
}

}  // namespace EventsManager
