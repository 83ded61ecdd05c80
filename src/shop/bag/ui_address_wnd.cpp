/*
 * Sets up the delivery address form: it binds the widgets, hides both drop-down lists and fills
 * the list of states from the configured locations. The toggles drive the lists through their
 * change handlers, and picking a state row calls ChooseState. Stored details go into the form
 * once, on creation, while the opening animation restarts at each show.
 */
#include "shop/bag/ui_address_wnd.h"

#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIAddressWnd);

// Copies the configured locations, so the window works on its own dictionary.
UIAddressWnd::UIAddressWnd() : LocationDic(FishConfig::Instance().LocationDic) {}

std::span<const WidgetField<UIAddressWnd>> UIAddressWnd::DeclaredWidgets() {
    // Static, because the returned span only points at this table and must stay valid after the
    // call.
    static constexpr WidgetField<UIAddressWnd> widgets[]{
        WidgetAt<&UIAddressWnd::NameInput>("NameInput"),
        WidgetAt<&UIAddressWnd::AddressInput>("AddressInput"),
        WidgetAt<&UIAddressWnd::PhoneInput>("PhoneInput"),
        WidgetAt<&UIAddressWnd::MaleToggle>("MaleToggle"),
        WidgetAt<&UIAddressWnd::FeMaleToggle>("FeMaleToggle"),
        WidgetAt<&UIAddressWnd::State>("StateListBtn"),
        WidgetAt<&UIAddressWnd::StateItem>("StateListBtn/GameObject/Scroll View/Item"),
        WidgetAt<&UIAddressWnd::StateGrid>("StateListBtn/GameObject/Scroll View/Grid"),
        WidgetAt<&UIAddressWnd::StateScrollView>("StateListBtn/GameObject"),
        WidgetAt<&UIAddressWnd::m_StateList>("StateListBtn/GameObject/Scroll View"),
        WidgetAt<&UIAddressWnd::StateLabel>("StateListBtn/Label"),
        WidgetAt<&UIAddressWnd::City>("CityListBtn"),
        WidgetAt<&UIAddressWnd::CityGrid>("CityListBtn/GameObject/Scroll View/Grid"),
        WidgetAt<&UIAddressWnd::CityItem>("CityListBtn/GameObject/Scroll View/Item"),
        WidgetAt<&UIAddressWnd::CityScrollView>("CityListBtn/GameObject"),
        WidgetAt<&UIAddressWnd::m_CityList>("CityListBtn/GameObject/Scroll View"),
        WidgetAt<&UIAddressWnd::CityLabel>("CityListBtn/Label"),
        ClickAt<&CloseWindowOf<UIAddressWnd>>("CloseBtn"),
        HeldAt<&UIAddressWnd::SetInformation>("BtnConfirm", "its closing, at once on the press"),
    };
    return widgets;
}

void UIAddressWnd::OnCreate() {
    Instance = this;
    // Has to come before the lines below, which go through the widget references it fills.
    BindWidgets(*this);
    StateScrollView->SetActive(false);
    CityScrollView->SetActive(false);
    State->Changed.Add(this, [this](bool on) { OnchangTogState(on); });
    City->Changed.Add(this, [this](bool on) { OnchangTogCity(on); });

    StateList.clear();
    // Keeps the dictionary's order, so the rows appear in the order of the configuration. Clearing
    // first keeps a repeated call from doubling them.
    for (const auto& [state, cities] : LocationDic)
        StateList.push_back(state);
    FillList(StateGrid, StateItem, StateList, &UIAddressWnd::ChooseState);

    PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    UpdateInformation();
}

void UIAddressWnd::OnShow() {
    // The animation is optional: a node without a scale tween is shown as it is.
    if (const Ref<ScaleTween> tween = GetNode().Get<ScaleTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}
