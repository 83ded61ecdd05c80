/*
 * Remembers the names of the events a view listens to, so that OnDestroy can take them out of the
 * hub, and binds clicks with the view as their owner.
 */
#include "core/windows/view.h"

#include "base/containers.h"
#include "base/log.h"

void View::RememberUIEvent(std::string_view name) {
    // One entry is enough for several listeners, since removing a name drops them all.
    if (!Has(UIEvents, name))
        UIEvents.emplace_back(name);
}

// The names stay in UIEvents; erasing one again in OnDestroy does nothing if it is no longer in
// the hub.
void View::UIRemoveEvent(std::initializer_list<UIEventStringType> events) {
    for (const UIEventStringType event : events)
        EventsManager::UIRemoveEvent(std::array{std::string(NameOf(event))});
}

bool View::RememberNetworkEvent(std::string_view name) {
    if (Has(NetworkEvents, name)) {
        LogError("multiple registration event->{}", name);
        return false;
    }
    NetworkEvents.emplace_back(name);
    return true;
}

Ref<Node> View::OnClick(std::string_view path, ClickHandler handler) {
    return ::OnClick(this, GetNode(), path, std::move(handler));
}

Ref<Node> View::OnClick(Ref<Node> node, ClickHandler handler) {
    return ::OnClick(this, node, {}, std::move(handler));
}

Ref<Node> View::OnClick(Ref<Node> root, std::string_view path, ClickHandler handler) {
    return ::OnClick(this, root, path, std::move(handler));
}

void View::OnDestroy() {
    EventsManager::NetworkRemoveEvent(NetworkEvents);
    EventsManager::UIRemoveEvent(UIEvents);
}
