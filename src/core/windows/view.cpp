#include "core/windows/view.h"

#include "base/containers.h"
#include "core/game_tools.h"

void View::UIRegistrationEvent(EventMessage message) {
    if (!Has(UIEvents, message.EventType))
        UIEvents.push_back(message.EventType);
    EventsManager::UIRegistrationEvent(std::move(message));
}

void View::UIRemoveEvent(std::initializer_list<UIEventStringType> events) {
    for (const UIEventStringType event : events)
        EventsManager::UIRemoveEvent(std::array{std::string(NameOf(event))});
}

void View::NetworkRegistrationEvent(EventMessage message) {
    if (Has(NetworkEvents, message.EventType)) {
        LogError("multiple registration event->{}", message.EventType);
        return;
    }
    NetworkEvents.push_back(message.EventType);
    EventsManager::NetworkRegistrationEvent(std::move(message));
}

void View::OnClick(std::string_view path, ClickHandler handler) {
    GameTools::RegisterButton(GetNode(), path, this, std::move(handler));
}

void View::OnDestroy() {
    EventsManager::NetworkRemoveEvent(NetworkEvents);
    EventsManager::UIRemoveEvent(UIEvents);
}
