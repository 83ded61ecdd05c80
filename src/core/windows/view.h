// The base of windows: the script on the root of a layout. A window names its layout and, if others refresh it while
// it is open, keeps a handle to itself, which empties when it is destroyed:
//
//     static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailWnd";
//     static inline Ref<UIEmailWnd> Instance;  // Set in OnCreate.
#pragma once

#include <string>
#include <vector>

#include "core/windows/click_handler.h"
#include "core/windows/events_manager.h"
#include "engine/scene/bindings.h"

class View : public Component {
public:
    // Listens until the window is destroyed. Name the parameter's type to receive it:
    //
    //     UIRegistrationEvent(UpdateName, [this] { ShowName(); });
    //     UIRegistrationEvent<u32>(DeleteFriend, [this](u32 userId) { RemoveRow(userId); });
    template <class Param = void, class Function>
    void UIRegistrationEvent(UIEventStringType event, Function handler) {
        UIRegistrationEvent(EventMessage{std::string(NameOf(event)), {this, Unpacking<Param>(std::move(handler))}});
    }
    void UIRegistrationEvent(EventMessage message);
    void UIRemoveEvent(std::initializer_list<UIEventStringType> events);
    void NetworkRegistrationEvent(EventMessage message);

protected:
    // Makes `handler` the click handler of the child at that path, for as long as this window lives.
    void OnClick(std::string_view path, ClickHandler handler);

    // Removes the window's events. An override must call it.
    void OnDestroy() override;

private:
    template <class Param, class Function>
    static auto Unpacking(Function handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const EventParam& param) {
            if constexpr (std::is_void_v<Param>)
                handler();
            else if constexpr (std::is_same_v<Param, EventParam>)
                handler(param);
            else
                handler(std::any_cast<const Param&>(param));
        };
    }

    std::vector<std::string> UIEvents;
    std::vector<std::string> NetworkEvents;
};
