// The shop: the gold packages that the operator's web service offers, each bought through the phone's store, and its
// other pages: diamonds and cash points from the recharge table, and the articles that medals buy. It always opens on
// the gold page, whichever page its caller names; its tabs lead to the others, and a button to the records of
// exchanges.
#pragma once

#include <string>
#include <vector>

#include "core/global_hall_ui_mgr.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/pay/charge_products.h"
#include "shop/pay/pay_rows.h"

class Label;
class Toggle;

// One of the shop's pages other than gold: its panel, and the grid that its rows are cloned into from the item.
struct PayPage {
    static std::span<const WidgetField<PayPage>> DeclaredWidgets();

    Ref<Node> Panel, Grid, Item;
    std::vector<Ref<Node>> Rows;
};

class PayLogicUI final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/ShopSys/ShopSysWndUI0";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage | LivesWith::Table};
    static inline Ref<PayLogicUI> Instance;
    static std::span<const WidgetField<PayLogicUI>> DeclaredWidgets();
    // Why a second press on a button that opens the shop sends nothing, as of a double click.
    static constexpr std::string_view OpensAtOnce =
        "the shop opens at once, and asks for its list once while one is "
        "on its way";

    void ShowPayWndUI(PayType type);
    void GetProductChargeList();
    static PayType Pm_PayType() { return PayType::Gold; }

    void ShowGoldPayView(const std::vector<ChargeProductDomain>& list, bool isRefresh);
    void ShowDiamondPayView(bool isRefresh);
    void ShowCashPointPayView(bool isRefresh);
    void ShowRewardPayView(bool isRefresh);
    // The medals that the exchange page shows, after a purchase.
    void RefreshMedal();
    void InitView() { GetProductChargeList(); }
    void OpenRecords();
    void ClearList();
    void DestroyWindow();

    const std::vector<Ref<UIGoldPayElement>>& Rows() const { return itemList; }
    Ref<Node> ShownPage() const { return selectedPanel; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;
    Routine FetchProductList();
    static PayPage MakePage(const Ref<Node>& panel);
    // Shows the page alone and empties it; false when it is already shown and need not be built again.
    bool TurnTo(PayPage& page, bool isRefresh);
    Ref<Node> AddRow(PayPage& page, u32 id);
    void ArrangePage(PayPage& page);

    Ref<Node> m_GoldPanel, m_GoldGrid, m_GoldItem, selectedPanel;
    std::vector<Ref<UIGoldPayElement>> itemList;
    Ref<Node> m_DiamondPanel, m_CashPointPanel, m_RewardPanel;
    Ref<Toggle> m_GoldTab, m_DiamondTab, m_CashPointTab, m_RewardTab;
    PayPage m_DiamondPage, m_CashPointPage, m_RewardPage;
    Ref<Label> m_Medals;  // The player's medals, on the exchange page.
    bool isReturnToBag = false;
    int m_ListRequests = 0;  // Under way.
};
