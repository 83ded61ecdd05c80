// The address's two drop-down lists: the states of the configuration's locations, and the cities of the state chosen.
#include "base/containers.h"
#include "shop/bag/ui_address_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

// Names the child node behind the row's one reference. FillList runs this through BindWidgets for
// every clone it makes, so the item template must carry a node called "Label".
std::span<const WidgetField<UIAddressWnd::LocationRow>> UIAddressWnd::LocationRow::DeclaredWidgets() {
    static constexpr WidgetField<LocationRow> widgets[]{
        WidgetAt<&LocationRow::Name>("Label"),
    };
    return widgets;
}

// Rebuilds a list from nothing: the old buttons go, then the template is cloned once per name. The
// member pointer says which method a press calls, so the state and city lists can share this code.
void UIAddressWnd::FillList(const Ref<Node>& grid, const Ref<Node>& item, const std::vector<std::string>& names,
                            void (UIAddressWnd::*chosen)(const std::string&)) {
    grid->DestroyChildren();
    for (const std::string& name : names) {
        const Ref<Node> button = item->Clone(grid);
        button->SetActive(true);
        button->SetScale(1);
        LocationRow row;
        BindWidgets(row, *button);
        row.Name->SetText(name);
        // The handler keeps its own copy of the name, because a press comes long after this loop
        // and must not depend on the vector.
        OnClick(button, [this, chosen, name] { (this->*chosen)(name); });
    }
    grid->Get<Grid>()->ArrangeLater();
}

// ChooseState passes true, so a new state brings its first city with it. UpdateInformation passes
// true only when the record has no city, which keeps a saved one. A state that the configuration
// lacks changes neither the city nor its list.
void UIAddressWnd::OnClickStates(const std::string& stateStr, bool changeCity) {
    const std::vector<std::string>* cities = Find(LocationDic, stateStr);
    if (!cities)
        return;
    // A state without cities clears the city even when changeCity is false, and SetInformation
    // then refuses the form.
    if (cities->empty())
        ShowCity("");
    else if (changeCity)
        ShowCity(cities->front());
    FillList(CityGrid, CityItem, *cities, &UIAddressWnd::ChooseCity);
}

void UIAddressWnd::OnchangTogState(bool on) {
    StateScrollView->SetActive(on);
    if (on)
        m_StateList->ResetPosition();
}

void UIAddressWnd::OnchangTogCity(bool on) {
    if (!on)
        return CityScrollView->SetActive(false);
    // The toggle may be on while no state is chosen; the list then stays hidden, having nothing to
    // choose from.
    CityScrollView->SetActive(!m_ChosenState.empty());
    m_CityList->ResetPosition();
}

// Both lists are closed before the cities are rebuilt, so the player next opens a list that
// belongs to the new state.
void UIAddressWnd::ChooseState(const std::string& state) {
    State->SetOn(false);
    City->SetOn(false);
    ShowState(state);
    StateScrollView->SetActive(false);
    CityScrollView->SetActive(false);
    OnClickStates(state, true);
}

void UIAddressWnd::ChooseCity(const std::string& city) {
    City->SetOn(false);
    ShowCity(city);
    CityScrollView->SetActive(false);
}

// Field and label change together here, since SetInformation saves the field and not what the
// label shows.
void UIAddressWnd::ShowState(std::string state) {
    m_ChosenState = std::move(state);
    StateLabel->SetText(m_ChosenState);
}

void UIAddressWnd::ShowCity(std::string city) {
    m_ChosenCity = std::move(city);
    CityLabel->SetText(m_ChosenCity);
}
