#include "core/windows/view.h"

#include "base/containers.h"
#include "core/game_tools.h"

void View::RememberUIEvent(std::string_view name) {
    if (!Has(UIEvents, name))
        UIEvents.emplace_back(name);
}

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

void View::OnClick(std::string_view path, ClickHandler handler) {
    GameTools::RegisterButton(GetNode(), path, this, std::move(handler));
}

void View::OnDestroy() {
    EventsManager::NetworkRemoveEvent(NetworkEvents);
    EventsManager::UIRemoveEvent(UIEvents);
}
