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

    // A state or a city of the drop-down lists, bound under its copy of the list's item.
    struct LocationRow {
        Ref<Label> Name;
        static std::span<const WidgetField<LocationRow>> DeclaredWidgets();
    };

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
    // The state and the city chosen, each shown by its label, which may cut it to its frame.
    void ShowState(std::string state);
    void ShowCity(std::string city);
    void FillList(const Ref<Node>& grid, const Ref<Node>& item, const std::vector<std::string>& names,
                  void (UIAddressWnd::*chosen)(const std::string&));

    OrderedMap<std::string, std::vector<std::string>> LocationDic;
    std::vector<std::string> StateList;
    std::string m_ChosenState, m_ChosenCity;

    Ref<TextInput> NameInput, AddressInput, PhoneInput;
    Ref<Toggle> MaleToggle, FeMaleToggle, State, City;
    Ref<Node> StateItem, StateGrid, StateScrollView, CityGrid, CityItem, CityScrollView;
    Ref<Label> StateLabel, CityLabel;
    Ref<ScrollView> m_StateList, m_CityList;
};
