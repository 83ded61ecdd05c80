// The shop: the gold packages that the operator's web service offers, each bought through the phone's store, and its
// other pages: diamonds and cash points from the recharge table, and the articles that medals buy. It always opens on
// the gold page, whichever page its caller names; its tabs lead to the others, and a button to the records of
// exchanges.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;
class Toggle;

// One package of the product list.
struct ChargeProductDomain {
    u32 id = 0;
    u32 uuid = 0;
    std::string googleproductid;
    std::string iosproductid;
    f32 usd = 0;
    f32 rmb = 0;
    u32 gold = 0;
    u32 givegold = 0;
    u32 givegoldratio = 0;
    u32 firstgivegold = 0;
    u32 firstgivegoldratio = 0;
};

// The reply's data.
struct ChargeProductList {
    std::vector<ChargeProductDomain> detail;
};

// The reply's "detail": a member that is not a list reads as an empty list, and one that is not an object is left out,
// so a reply is taken whole or not at all.
ChargeProductList ReadChargeProductList(const Json& data);
// The gold a package shows: with the first-charge bonus, gold × (ratio + 100) / 100.
u64 ShownGold(u32 gold, bool isFirstCharge, u32 firstgivegoldratio);
// The price as the shop writes it: at most seven significant digits and no trailing zeros.
std::string PriceText(f32 usd);

class UIGoldPayElement final : public Component {
public:
    void Init(u32 id, u32 num, bool isFirstCharge, const std::string& productId, const std::string& dollarPrice,
              u32 firstgivegoldratio);
    void OnClickOk();

    int Index = 0;
    u32 Id() const { return m_id; }
    const std::string& ProductId() const { return m_productId; }

    void Bind(Bindings& bindings) override;

private:
    u32 m_id = 0;
    u32 m_ItemNum = 0;
    std::string m_productId;
    Ref<Label> m_DesItemSumLabel;
    Ref<Label> m_ItemPriceLabel;
    Ref<Sprite> m_ItemIconSprite;
    Ref<Node> extra_sprite;
};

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
    bool isReturnToBag = false;
    int m_ListRequests = 0;  // Under way.
};
