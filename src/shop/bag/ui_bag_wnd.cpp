#include "shop/bag/ui_bag_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_item_element.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Enough to fill the view of an empty bag, so that its grid does not jump as the first items arrive.
constexpr std::size_t CellsMadeAhead = 11;

const tagItemConfig* ItemDefinition(u32 itemId) {
    return Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, itemId);
}

// Descriptions of the configuration mark their line breaks with "/n".
std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "/n", "\n");
}

void SetGlowAlpha(const UIBagItemElement& cell, f32 alpha) {
    if (const Ref<Sprite>& glow = cell.Glow())
        glow->SetColor({1, 1, 1, alpha});
}

}  // namespace

REGISTER_WINDOW(UIBagWnd);

u32 UIBagWnd::GetItemOnlyID(u32 itemID) {
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    if (!stacks)
        return 0;
    for (const auto& [onlyId, stack] : *stacks) {
        if (stack.ItemID == itemID)
            return stack.ItemOnlyID;
    }
    return 0;
}

void UIBagWnd::OnCreate() {
    Instance = this;
    mTween = GetNode().Get<PositionTween>();
    UIRegistrationEvent(UIEvent::UpdateBagData, [this] { UpdateRecovery(); });
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    BindWidgets(*this);
    WireButtons();

    RoleItem& items = PlayerRole::Instance().ItemManager();
    const RoleItem::Stacks* stacks = items.GetAllItemMap();
    if (!stacks)
        stacks = items.GetAllItemMap();
    if (stacks) {
        BagHide(stacks->empty());
        const std::size_t cells = std::max(CellsMadeAhead, stacks->size());
        while (ItemList.size() < cells)
            MakeCell();
    }

    BagPanel->SetActive(true);
    Repositeion();
    OnClickBagItem(std::nullopt);
    PlayerRole::Instance().RelationManager().GetFriendMap();
    HornPanel->SetActive(false);
    UpdateBagData();
}

void UIBagWnd::OnShow() {
    if (mTween) {
        mTween->Restart();
        mTween->PlayForward();
    }
    Repositeion();
}

std::span<const WidgetField<UIBagWnd>> UIBagWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIBagWnd> widgets[]{
        WidgetAt<&UIBagWnd::BagPanel>("Bag"),
        WidgetAt<&UIBagWnd::PropBuyPanel>("PropBuy"),
        WidgetAt<&UIBagWnd::ChoosePanel>("ChoosePanel"),
        WidgetAt<&UIBagWnd::BtnConfirm>("ChoosePanel/BtnConfirm"),
        WidgetAt<&UIBagWnd::BtnCancel>("ChoosePanel/BtnCancel"),
        WidgetAt<&UIBagWnd::BtnAdd>("ChoosePanel/BtnAdd"),
        WidgetAt<&UIBagWnd::BtnReduce>("ChoosePanel/BtnReduce"),
        WidgetAt<&UIBagWnd::NameLabel>("ChoosePanel/Sprite/NameLabel"),
        WidgetAt<&UIBagWnd::SellNumInput>("ChoosePanel/NumInput"),
        WidgetAt<&UIBagWnd::SellPriceLabel>("ChoosePanel/Sprite/PriceLabel"),
        WidgetAt<&UIBagWnd::IconSprite>("ChoosePanel/Sprite/IconSprite"),
        WidgetAt<&UIBagWnd::Fragment>("ChoosePanel/Sprite/fragment"),
        WidgetAt<&UIBagWnd::BagToggle>("Button/BagToggle"),
        WidgetAt<&UIBagWnd::BuyToggle>("Button/BuyToggle"),
        WidgetAt<&UIBagWnd::ItemObj>("Scroll View/Item"),
        WidgetAt<&UIBagWnd::ItemGrid>("Scroll View/Grid"),
        WidgetAt<&UIBagWnd::m_ScrollView>("Scroll View"),
        WidgetAt<&UIBagWnd::GiveBtn>("Bag/info/Give"),
        WidgetAt<&UIBagWnd::RecoveryBtn>("Bag/info/Recovery"),
        WidgetAt<&UIBagWnd::ComposeBtn>("Bag/info/Compose"),
        WidgetAt<&UIBagWnd::UseBtn>("Bag/info/Use"),
        WidgetAt<&UIBagWnd::SellPanel>("Bag/info/Sell"),
        WidgetAt<&UIBagWnd::SellBtn>("Bag/info/SellBtn"),
        WidgetAt<&UIBagWnd::SellPriceLabelOut>("Bag/info/Sell/SellPriceLabel"),
        WidgetAt<&UIBagWnd::SelectedIconSprite>("Bg/Icon/Sprite"),
        WidgetAt<&UIBagWnd::SelectedFragment>("Bg/Icon/fragment"),
        WidgetAt<&UIBagWnd::TfInfo>("Bag/info"),
        WidgetAt<&UIBagWnd::BtnGrid>("Bag/info/BtnGrid"),
        WidgetAt<&UIBagWnd::SelectedNumLabel>("Bag/info/Have/NumLabel"),
        WidgetAt<&UIBagWnd::SelectedNameLabel>("Bg/NameLabel"),
        WidgetAt<&UIBagWnd::SelectedDesLabel>("Bg/DesText"),
        WidgetAt<&UIBagWnd::NumInput>("PropBuy/Button/NumInput"),
        WidgetAt<&UIBagWnd::AddBtn>("PropBuy/Button/NumInput/AddBtn"),
        WidgetAt<&UIBagWnd::SureBtn>("PropBuy/Button/Sure"),
        WidgetAt<&UIBagWnd::ReduceBtn>("PropBuy/Button/NumInput/ReduceBtn"),
        WidgetAt<&UIBagWnd::PriceSprite>("PropBuy/Button/PriceSprite"),
        WidgetAt<&UIBagWnd::PriceTotalLabel>("PropBuy/Button/PriceSprite/PriceTotalLabel"),
        WidgetAt<&UIBagWnd::PriceLabel>("PropBuy/Button/PriceSprite/PriceLabel"),
        WidgetAt<&UIBagWnd::PriceSpriteMini>("PropBuy/Button/PriceSprite/PriceSpriteMini"),
        WidgetAt<&UIBagWnd::BagNoItem>("Bag/NoneItem"),
        WidgetAt<&UIBagWnd::Bagbg>("Bag/Bg"),
        WidgetAt<&UIBagWnd::HornPanel>("HornPanel"),
        WidgetAt<&UIBagWnd::HornInput>("HornPanel/message/input"),
        WidgetAt<&UIBagWnd::HornCloseBtn>("HornPanel/close"),
        WidgetAt<&UIBagWnd::HornUseBtn>("HornPanel/use"),
    };
    return widgets;
}

void UIBagWnd::WireButtons() {
    const auto wire = [this](const Ref<Node>& button, void (UIBagWnd::*handler)()) {
        OnClick(button, [this, handler] { (this->*handler)(); });
    };
    wire(GiveBtn, &UIBagWnd::OnGive);
    wire(UseBtn, &UIBagWnd::OnUse);
    wire(HornUseBtn, &UIBagWnd::OnHornUse);
    wire(HornCloseBtn, &UIBagWnd::OnHornClose);
    wire(RecoveryBtn, &UIBagWnd::OnRecovery);
    wire(ComposeBtn, &UIBagWnd::OnCompose);
    wire(SellBtn, &UIBagWnd::OnSell);
    wire(BtnCancel, &UIBagWnd::OnSellCancel);
    wire(BtnAdd, &UIBagWnd::OnSellAdd);
    wire(BtnReduce, &UIBagWnd::OnSellReduce);
    wire(BtnConfirm, &UIBagWnd::OnSellConfirm);
    wire(BagToggle, &UIBagWnd::ShowBagTab);
    wire(BuyToggle, &UIBagWnd::ShowShopTab);
    wire(AddBtn, &UIBagWnd::OnAddPack);
    wire(ReduceBtn, &UIBagWnd::OnReducePack);
    wire(SureBtn, &UIBagWnd::OnBuy);
    SellNumInput->Changed.Add(this, [this] { OnSellCountChanged(); });
    NumInput->Submitted.Add(this, [this] { OnAmountSubmitted(); });
    // The chosen item's picture opens its tip.
    SelectedIconSprite->GetNode().GetOrAdd<HitArea>();
    OnClick(SelectedIconSprite->GetNode(), [this] {
        const u32 itemId = SelectedItem       ? SelectedItem->itemInfo.ItemID
                           : SelectedShopItem ? SelectedShopItem->shopItemConfig.ItemInfo.ItemID
                                              : 0;
        UIItemInformationWnd::Toggle(itemId, SelectedIconSprite);
    });
}

Ref<UIBagItemElement> UIBagWnd::MakeCell() {
    const Ref<Node> cell = ItemObj->Clone(ItemGrid);
    cell->SetScale(1);
    cell->SetActive(false);
    const Ref<UIBagItemElement> element = cell->Get<UIBagItemElement>();
    BindWidgets(*element, *cell);
    element->ClearItemConfig();
    ItemList.push_back(element);
    return element;
}

Ref<UIBagItemElement> UIBagWnd::CellAt(std::size_t index) const {
    return index < ItemList.size() ? ItemList[index] : Ref<UIBagItemElement>();
}

void UIBagWnd::FillCell(UIBagItemElement& cell, const tagItemConfig& item, u32 count) {
    cell.ShopItemConfig.reset();
    cell.SetItemConfig(item, count);
    cell.SetFragmentIcon();
    Node& node = cell.GetNode();
    node.SetName(std::to_string(item.ItemID));
    SetGlowAlpha(cell, 0);
    OnClick(node, [this, element = Ref<UIBagItemElement>(&cell)] { OnClickBagItem(element->ItemConfig()); });
}

void UIBagWnd::SelectCell(std::size_t index) {
    const Ref<UIBagItemElement> cell = CellAt(index);
    if (!cell)
        return OnClickBagItem(std::nullopt);
    if (const Ref<Toggle> mark = cell->GetNode().Get<Toggle>())
        mark->SetOn(true);
    if (ISType)
        OnClickShopItem(cell->ShopItemConfig);
    else
        OnClickBagItem(cell->ItemConfig());
}

void UIBagWnd::UpdateBagData() {
    if (!BagPanel->IsActive())
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    AllIndex.clear();
    std::size_t index = 0;
    if (!stacks) {
        OnClickBagItem(std::nullopt);
    } else {
        BagHide(stacks->empty());
        bool reselected = false;
        const std::optional<u32> selectedId =
            SelectedItem ? std::optional(SelectedItem->itemInfo.ItemID) : std::nullopt;
        for (const auto& [onlyId, stack] : *stacks) {
            const tagItemConfig* item = ItemDefinition(stack.ItemID);
            if (!item || stack.ItemSum == 0 || item->ItemTypeID == EItemType::IT_Cannon)
                continue;
            const Ref<UIBagItemElement> cell = index < ItemList.size() ? ItemList[index] : MakeCell();
            cell->GetNode().SetActive(true);
            FillCell(*cell, *item, stack.ItemSum);
            AllIndex.try_emplace(stack.ItemID, index);
            if (selectedId == stack.ItemID) {
                cell->GetNode().Get<Toggle>()->SetOn(true);
                OnClickBagItem(cell->ItemConfig());
                reselected = true;
            }
            ++index;
        }
        if (!reselected)
            SelectCell(index > 0 ? 0 : ItemList.size());
        for (std::size_t rest = index; rest < ItemList.size(); ++rest) {
            UIBagItemElement& cell = *ItemList[rest];
            cell.ClearItemConfig();
            cell.GetNode().SetActive(false);
            cell.GetNode().SetName("0");
            OnClick(cell.GetNode(), ClickHandler());
        }
        if (index > 0)
            BagNoItem->SetActive(false);
        else
            OnClickBagItem(std::nullopt);
    }
    Repositeion();
}

void UIBagWnd::UpdateOneData(u32 ItemOnlyID) {
    if (ISType)
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const tagItemInfo* stack = stacks ? Find(*stacks, ItemOnlyID) : nullptr;
    const std::size_t* index = Find(AllIndex, stack ? stack->ItemID : 0);
    const tagItemConfig* item = stack ? ItemDefinition(stack->ItemID) : nullptr;
    const Ref<UIBagItemElement> cell = index ? CellAt(*index) : nullptr;
    if (!cell || !item)
        return;
    cell->SetItemConfig(*item, stack->ItemSum);
    cell->SetFragmentIcon();
    // A gift changes the count without a refill, and the chosen item must not go on showing what has left.
    if (SelectedItem && SelectedItem->itemInfo.ItemID == stack->ItemID)
        OnClickBagItem(cell->ItemConfig());
}

void UIBagWnd::DelOneDate(u32 ItemOnlyID) {
    if (ISType)
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const tagItemInfo* stack = stacks ? Find(*stacks, ItemOnlyID) : nullptr;
    const u32 itemId = stack ? stack->ItemID : 0;
    if (const std::size_t* index = Find(AllIndex, itemId)) {
        if (const Ref<UIBagItemElement> cell = CellAt(*index))
            cell->GetNode().SetActive(false);
        AllIndex.erase(itemId);
        if (SelectedItem && SelectedItem->itemInfo.ItemID == itemId)
            ChooseAnotherAfterRemoval();
    }
    Repositeion();
}

// The last of the chosen item has gone without a refill: the choice moves to the first cell still shown, and a sell
// panel open for the item that went closes, so that its Sell cannot sell the next one.
void UIBagWnd::ChooseAnotherAfterRemoval() {
    SellBtn->SetActive(false);
    SellPanel->SetActive(false);
    ChoosePanel->GetNode().SetActive(false);
    for (const Ref<UIBagItemElement>& cell : ItemList) {
        if (cell->GetNode().IsActive() && cell->ItemConfig()) {
            cell->GetNode().Get<Toggle>()->SetOn(true);
            return OnClickBagItem(cell->ItemConfig());
        }
    }
    OnClickBagItem(std::nullopt);
    BagHide(true);
}

void UIBagWnd::AddOneData(const tagItemInfo& varInfo) {
    if (ISType)
        return;
    const tagItemConfig* item = ItemDefinition(varInfo.ItemID);
    if (!item)
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const std::size_t held = stacks ? stacks->size() : 0;
    if (held < ItemList.size()) {
        AllIndex.try_emplace(varInfo.ItemID, held);
    } else {
        const Ref<UIBagItemElement> cell = MakeCell();
        SetGlowAlpha(*cell, 0);
        AllIndex.try_emplace(varInfo.ItemID, ItemList.size() - 1);
    }
    if (const Ref<UIBagItemElement> cell = CellAt(AllIndex[varInfo.ItemID])) {
        FillCell(*cell, *item, varInfo.ItemSum);
        cell->GetNode().SetActive(true);
    }
    Repositeion();
}

void UIBagWnd::CloseHornPanel() {
    HornPanel->SetActive(false);
}

void UIBagWnd::UpdateRecovery() {
    UpdateBagData();
    if (!SelectedItem)
        return;
    RoleItem& items = PlayerRole::Instance().ItemManager();
    const auto goneOrUnsold = [&] {
        if (SelectedItem->SellInfo) {
            const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, SellBackShop);
            const tagShopItemConfig* article =
                shop ? Find(shop->ShopItemMap, SelectedItem->SellInfo->ItemInde) : nullptr;
            if (!article || items.GetItemSum(article->ItemInfo.ItemID, true) == 0)
                return true;
        }
        return items.GetItemSum(SelectedItem->itemInfo.ItemID, true) == 0;
    };
    if (!goneOrUnsold())
        return;
    SelectedItem.reset();
    SellBtn->SetActive(false);
    SellPanel->SetActive(false);
    if (!AllIndex.empty())
        SelectCell(0);
}

void UIBagWnd::ShowDetail(std::string_view icon, std::string_view name, std::string_view description, bool fragment) {
    SelectedIconSprite->SetSprite(icon);
    SelectedNameLabel->SetText(name);
    SelectedDesLabel->SetText(WithLineBreaks(description));
    SelectedFragment->SetActive(fragment);
}

void UIBagWnd::DropSelection() {
    ShowDetail("", "", "", false);
    SelectedNumLabel->SetText("");
    SelectedItem.reset();
    isCanUse = isCanGive = false;
    for (const Ref<Node>& button : {UseBtn, GiveBtn, RecoveryBtn, ComposeBtn})
        button->SetActive(false);
}

void UIBagWnd::OnClickBagItem(const std::optional<BagItemConfig>& item) {
    if (!item)
        return DropSelection();
    SelectedItem = item;
    const tagItemConfig& info = item->itemInfo;
    ShowDetail(info.ItemIcon, info.ItemName, info.ItemDec, info.ItemTypeID == EItemType::IT_Fragment);
    SelectedNumLabel->SetText(ToText(item->itemNum, "N0"));
    SetUpActions();
}

void UIBagWnd::Repositeion() {
    const Ref<Grid> grid = ItemGrid ? ItemGrid->Get<Grid>() : nullptr;
    if (!grid)
        return;
    grid->SetEnabled(false);
    grid->ArrangeLater();
}

void UIBagWnd::BagHide(bool varbl) {
    BagNoItem->SetActive(varbl);
    Bagbg->SetActive(!varbl);
    SelectedIconSprite->GetNode().Parent()->SetActive(!varbl);
    SelectedNumLabel->GetNode().Parent()->SetActive(!varbl);
}

void UIBagWnd::OnClose() {
    for (const Ref<UIBagItemElement>& cell : ItemList) {
        if (cell)
            cell->GetNode().Destroy();
    }
    ItemList.clear();
}
