// Where real prizes are sent: the recipient's name, phone, street address and sex, and a state and a city picked from
// two drop-down lists of the configuration's locations. Saving sends the whole delivery record.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class ScrollView;
class TextInput;
class Toggle;

class UIAddressWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "BagRes/UIAddressWnd";
    // The exchange records open it, and they open from the shop, which a table opens too.
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<UIAddressWnd> Instance;

    UIAddressWnd();
    static std::span<const WidgetField<UIAddressWnd>> DeclaredWidgets();

    void UpdateInformation();
    void SetInformation();
    void OnClickStates(const std::string& stateStr, bool changeCity);
    void OnchangTogState(bool on);
    void OnchangTogCity(bool on);

private:
    void OnCreate() override;
    void OnShow() override;
    void ChooseState(const std::string& state);
    void ChooseCity(const std::string& city);

    OrderedMap<std::string, std::vector<std::string>> LocationDic;
    std::vector<std::string> StateList;

    Ref<TextInput> NameInput, AddressInput, PhoneInput;
    Ref<Toggle> MaleToggle, FeMaleToggle, State, City;
    Ref<Node> StateItem, StateGrid, StateScrollView, CityGrid, CityItem, CityScrollView;
    Ref<Label> StateLabel, CityLabel;
    Ref<ScrollView> m_StateList, m_CityList;
};
