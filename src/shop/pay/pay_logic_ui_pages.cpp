// The shop's pages other than gold: diamonds and cash points from the recharge table, and the articles that medals buy.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "player/roles/role_me.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/pay/three_pay.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

// The paths are relative to a page's panel, so one table serves the diamond, cash-point and reward
// pages alike.
std::span<const WidgetField<PayPage>> PayPage::DeclaredWidgets() {
    static constexpr WidgetField<PayPage> widgets[]{
        WidgetAt<&PayPage::Grid>("Scroll View/Grid"),
        WidgetAt<&PayPage::Item>("Scroll View/Item"),
    };
    return widgets;
}

PayPage PayLogicUI::MakePage(const Ref<Node>& panel) {
    PayPage page{.Panel = panel};
    // Binding comes first because it finds the Item that the next line hides. The template stays
    // hidden for good; AddRow switches on its clones instead.
    BindWidgets(page, *panel);
    page.Item->SetActive(false);
    panel->SetActive(false);
    return page;
}

// A true result obliges the caller to fill the page, since its old rows are gone by then. With
// isRefresh set, the page is rebuilt even when it is the one on show.
bool PayLogicUI::TurnTo(PayPage& page, bool isRefresh) {
    if (!isRefresh && selectedPanel == page.Panel)
        return false;
    // selectedPanel is shared with the gold page, so this also hides gold. It is empty until a
    // first page has been shown.
    if (selectedPanel)
        selectedPanel->SetActive(false);
    for (const Ref<Node>& row : page.Rows)
        if (row)
            row->Destroy();
    page.Rows.clear();
    page.Panel->SetActive(true);
    selectedPanel = page.Panel;
    return true;
}

// A row is named with the id that it shows.
Ref<Node> PayLogicUI::AddRow(PayPage& page, u32 id) {
    const Ref<Node> node = page.Item->Clone(page.Grid);
    node->SetName(std::to_string(id));
    node->SetScale(1);
    // The template was hidden by MakePage, so the clone is switched on explicitly.
    node->SetActive(true);
    page.Rows.push_back(node);
    return node;
}

// Called once after the rows are added, and also for a page that got none.
void PayLogicUI::ArrangePage(PayPage& page) {
    page.Grid->Get<Grid>()->ArrangeLater();
}

// Diamonds and cash points are the recharge table's offers of their kind, each a product of the store.
void PayLogicUI::ShowDiamondPayView(bool isRefresh) {
    if (!TurnTo(m_DiamondPage, isRefresh))
        return;
    for (const auto& [id, offer] : FishConfig::Instance().m_FishRecharge.m_FishRechargeMap) {
        // Diamonds and cash points share one table, so each page passes over entries that are not
        // its own.
        if (!offer.IsDiamond())
            continue;
        // The id goes three ways: it names the row's node, is kept by the row, and forms the store
        // product, so entry 7 is sold as the recharge prefix followed by 7.
        AddRow(m_DiamondPage, id)
            ->Get<UIDiamondPayElement>()
            ->Init(id, offer.AddMoney, offer.dDisCountPrice, offer.Icon, false, ThreePay::RechargeProduct(id),
                   PriceText(static_cast<f32>(offer.dDisCountPrice)));
    }
    ArrangePage(m_DiamondPage);
}

void PayLogicUI::ShowCashPointPayView(bool isRefresh) {
    if (!TurnTo(m_CashPointPage, isRefresh))
        return;
    for (const auto& [id, offer] : FishConfig::Instance().m_FishRecharge.m_FishRechargeMap) {
        if (offer.RechargeType != RechargeType::RT_Cashpoint)
            continue;
        // No product id is handed over: a cash-point row buys by id, price and amount through a
        // confirmation, not by a product name.
        AddRow(m_CashPointPage, id)
            ->Get<UICashPointPayElement>()
            ->Init(id, offer.AddMoney, offer.dDisCountPrice, offer.Icon, false);
    }
    ArrangePage(m_CashPointPage);
}

// The exchange shop's articles, for medals.
void PayLogicUI::ShowRewardPayView(bool isRefresh) {
    if (!TurnTo(m_RewardPage, isRefresh))
        return;
    // The figure is written each time the page is built; between builds the UpdatePlayerFigures
    // event keeps it current.
    RefreshMedal();
    const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, UIExchange::ExchangeShop);
    // Without the shop in the configuration the page still opens, with no rows.
    if (shop) {
        for (const auto& [index, article] : shop->ShopItemMap) {
            // Prices and texts are in separate maps under the same index. An article that has no
            // texts is left out, as it would have neither name nor icon to show.
            const tagShopItemStr* texts = Find(shop->ShopItemStrMap, index);
            if (!texts)
                continue;
            AddRow(m_RewardPage, index)
                ->Get<UIShoppingPayElement>()
                ->Init(index, texts->ItemName, article.PriceMabel, texts->ItemIcon);
        }
    }
    ArrangePage(m_RewardPage);
}

void PayLogicUI::RefreshMedal() {
    m_Medals->SetText(ToText(Me().GetMedal(), "N0"));
}
