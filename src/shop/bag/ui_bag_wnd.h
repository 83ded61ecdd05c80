// The bag: every item the player holds as a cell of one scrolling grid, with the chosen item's picture, texts and
// actions beside it, and a second tab that sells the articles of the bag's shop. It is kept when closed, so that it
// opens again as it was left.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/item.h"
#include "shop/bag/bag_item_config.h"
#include "shop/bag/bag_rules.h"

class Label;
class PositionTween;
class ScaleTween;
class ScrollView;
class Sprite;
class TextInput;
class UIBagItemElement;
struct tagShopConfig;

class UIBagWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "BagRes/UIBagWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<UIBagWnd> Instance;
    // The shops that the bag sells and buys back for.
    static constexpr u8 BagShop = 1;
    static constexpr u8 SellBackShop = 5;

    // The first stack of this item in the bag, or 0.
    static u32 GetItemOnlyID(u32 itemID);
    static std::span<const WidgetField<UIBagWnd>> DeclaredWidgets();

    void UpdateBagData();
    void UpdateOneData(u32 ItemOnlyID);
    void DelOneDate(u32 ItemOnlyID);
    void AddOneData(const tagItemInfo& varInfo);
    void CloseHornPanel();
    void UpdateRecovery();
    void OnClickBagItem(const std::optional<BagItemConfig>& item);
    void Repositeion();
    void BagHide(bool varbl);
    void OnClose();

    void UpdateShopData();
    void OnClickShopItem(const std::optional<ShopItemConfig>& item);

    const std::optional<BagItemConfig>& Selected() const { return SelectedItem; }

private:
    void OnCreate() override;
    void OnShow() override;
    void WireButtons();

    // The cells.
    Ref<UIBagItemElement> MakeCell();
    Ref<UIBagItemElement> CellAt(std::size_t index) const;
    void FillCell(UIBagItemElement& cell, const tagItemConfig& item, u32 count);
    void SelectCell(std::size_t index);
    void ShowDetail(std::string_view icon, std::string_view name, std::string_view description, bool fragment);
    void DropSelection();
    void OpenItemTip();
    void ChooseAnotherAfterRemoval();

    // The bag tab's actions.
    void SetUpActions();
    void ParkInGrid(const Ref<Node>& button, bool inGrid);
    void OnGive();
    void OnUse();
    void OnHornUse();
    void OnHornClose();
    void OnRecovery();
    void OnCompose();
    void OnSell();
    void OnSellCancel();
    void OnSellAdd();
    void OnSellReduce();
    void OnSellCountChanged();
    void OnSellConfirm();
    void SetSellCount(u32 count);

    // The shop tab.
    void ShowBagTab();
    void ShowShopTab();
    void OnAddPack();
    void OnReducePack();
    void OnAmountSubmitted();
    void OnAmountTyped();
    void OnBuy();
    const tagShopConfig* BagShopConfig() const;
    void ShowAmount(const BagRules::AmountChange& change);

    std::vector<Ref<UIBagItemElement>> ItemList;
    std::optional<BagItemConfig> SelectedItem;
    std::optional<ShopItemConfig> SelectedShopItem;
    u32 m_UnitPrice = 0;  // Of the selected article, which PriceLabel shows.
    bool isCanUse = false;
    bool isCanGive = false;
    std::map<u32, std::size_t> AllIndex;  // The first cell of each item id.
    bool ISType = false;
    bool m_WritingSellCount = false;
    // The shop tab's purchase and the requests of the bag tab's item buttons share it: while one waits, or settles,
    // a press on any of the window's acting buttons does nothing, Give and Sell among them, which lead to a request.
    SpendGuard m_Acting{"A purchase or an item's request in the bag"};

    Ref<Node> BagPanel, PropBuyPanel, HornPanel, BagNoItem, Bagbg, TfInfo, SellPanel, Fragment, SelectedFragment;
    Ref<ScaleTween> ChoosePanel;
    Ref<Node> BtnConfirm, BtnCancel, BtnAdd, BtnReduce, BagToggle, BuyToggle, ItemObj, ItemGrid;
    Ref<Node> GiveBtn, RecoveryBtn, ComposeBtn, UseBtn, SellBtn, BtnGrid, AddBtn, SureBtn, ReduceBtn;
    Ref<Node> HornCloseBtn, HornUseBtn;
    Ref<Label> NameLabel, SellPriceLabel, SellPriceLabelOut, SelectedNumLabel, SelectedNameLabel, SelectedDesLabel;
    Ref<Label> PriceTotalLabel, PriceLabel;
    Ref<TextInput> SellNumInput, NumInput, HornInput;
    Ref<Sprite> IconSprite, SelectedIconSprite, PriceSprite, PriceSpriteMini;
    Ref<ScrollView> m_ScrollView;
    Ref<PositionTween> mTween;
};
