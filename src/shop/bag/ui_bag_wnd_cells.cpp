// The bag's cells: made ahead, filled from the player's stacks, and kept in step as single stacks come, change and go.
#include "base/containers.h"
#include "config/fish_config.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_item_element.h"
#include "shop/bag/ui_bag_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

namespace {

// Null for an id that the configuration lacks; the callers then skip the stack.
const tagItemConfig* ItemDefinition(u32 itemId) {
    return FishConfig::Instance().FindItem(itemId);
}

// A cell may have no glow. The colour stays white and the alpha alone changes, so 0 makes the glow
// invisible without switching its node off.
void SetGlowAlpha(const UIBagItemElement& cell, f32 alpha) {
    if (const Ref<Sprite>& glow = cell.Glow())
        glow->SetColor({1, 1, 1, alpha});
}

}  // namespace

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

// The new cell joins the end of ItemList, still hidden and without an item; the caller fills and
// shows it. Widgets are bound before the cell is handed out, because FillCell reaches for the
// glow.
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

// An index past the end gives an empty reference, which SelectCell treats as choosing nothing.
Ref<UIBagItemElement> UIBagWnd::CellAt(std::size_t index) const {
    return index < ItemList.size() ? ItemList[index] : Ref<UIBagItemElement>();
}

void UIBagWnd::FillCell(UIBagItemElement& cell, const tagItemConfig& item, u32 count) {
    // Must come before SetFragmentIcon, which would otherwise judge by the article the cell showed
    // in the shop tab.
    cell.ShopItemConfig.reset();
    cell.SetItemConfig(item, count);
    cell.SetFragmentIcon();
    Node& node = cell.GetNode();
    node.SetName(std::to_string(item.ItemID));
    SetGlowAlpha(cell, 0);
    // The handler asks the cell for its item at the time of the press, so a count changed later by
    // UpdateOneData is seen without attaching the handler again.
    OnClick(node, [this, element = Ref<UIBagItemElement>(&cell)] { OnClickBagItem(element->ItemConfig()); });
}

void UIBagWnd::SelectCell(std::size_t index) {
    const Ref<UIBagItemElement> cell = CellAt(index);
    if (!cell)
        return OnClickBagItem(std::nullopt);
    if (const Ref<Toggle> mark = cell->GetNode().Get<Toggle>())
        mark->SetOn(true);
    // The same cells serve both tabs, and this flag says which of a cell's two configs counts.
    if (ISType)
        OnClickShopItem(cell->ShopItemConfig);
    else
        OnClickBagItem(cell->ItemConfig());
}

// Refills the whole grid from the player's stacks: cells are reused from the front, new ones are
// made when they run out, and the rest are blanked. An earlier choice is found again by its item
// id, since its cell may have moved.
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
        // Taken before the loop, so that a choice made inside it does not alter what the later
        // stacks are compared with.
        const std::optional<u32> selectedId =
            SelectedItem ? std::optional(SelectedItem->itemInfo.ItemID) : std::nullopt;
        for (const auto& [onlyId, stack] : *stacks) {
            const tagItemConfig* item = ItemDefinition(stack.ItemID);
            // A skipped stack uses up no cell, so the shown ones stay without gaps: five stacks
            // with one cannon among them fill cells 0 to 3.
            if (!item || stack.ItemSum == 0 || item->ItemTypeID == EItemType::IT_Cannon)
                continue;
            const Ref<UIBagItemElement> cell = index < ItemList.size() ? ItemList[index] : MakeCell();
            cell->GetNode().SetActive(true);
            FillCell(*cell, *item, stack.ItemSum);
            // Several stacks can share an item id; try_emplace keeps the first cell and ignores
            // the later ones.
            AllIndex.try_emplace(stack.ItemID, index);
            if (selectedId == stack.ItemID) {
                cell->GetNode().Get<Toggle>()->SetOn(true);
                OnClickBagItem(cell->ItemConfig());
                reselected = true;
            }
            ++index;
        }
        // The earlier choice is gone, or there was none. With no cell filled, the index passed
        // lies just past the end, which makes SelectCell clear the choice.
        if (!reselected)
            SelectCell(index > 0 ? 0 : ItemList.size());
        // Spare cells are kept for the next refill. With 11 cells and 4 filled, cells 4 to 10 lose
        // their item, their name and their click.
        for (std::size_t rest = index; rest < ItemList.size(); ++rest) {
            UIBagItemElement& cell = *ItemList[rest];
            cell.ClearItemConfig();
            cell.GetNode().SetActive(false);
            cell.GetNode().SetName("0");
            OnClick(cell.GetNode(), ClickHandler());
        }
        // Decided by the cells filled and not by the stacks, because a bag may hold nothing but
        // stacks that the loop skips.
        if (index > 0)
            BagNoItem->SetActive(false);
        else
            OnClickBagItem(std::nullopt);
    }
    Repositeion();
}

// Updates one cell in place. The position in the grid and the click handler stay as they are, so
// no new layout is needed.
void UIBagWnd::UpdateOneData(u32 ItemOnlyID) {
    if (ISType)
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const tagItemInfo* stack = stacks ? Find(*stacks, ItemOnlyID) : nullptr;
    // Each lookup copes with a miss in the one before it, so the single test below covers a
    // missing stack, cell or definition.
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

// Has to run while the stack is still in the player's map, because the item id is read from there.
// With the stack already gone, the id is 0 and no cell is found for it.
void UIBagWnd::DelOneDate(u32 ItemOnlyID) {
    if (ISType)
        return;
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const tagItemInfo* stack = stacks ? Find(*stacks, ItemOnlyID) : nullptr;
    const u32 itemId = stack ? stack->ItemID : 0;
    if (const std::size_t* index = Find(AllIndex, itemId)) {
        // The cell is hidden but stays in ItemList, so the positions that AllIndex holds for other
        // items remain right.
        if (const Ref<UIBagItemElement> cell = CellAt(*index))
            cell->GetNode().SetActive(false);
        AllIndex.erase(itemId);
        // Comes after the hiding, so that the search for another choice passes over the cell that
        // has just gone.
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
        // Both tests are needed: a removed cell is hidden but still has its item, and a spare one
        // has none.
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
    // A cell still spare is taken before a new one is made. An item that already has a cell keeps
    // its place, as try_emplace does not overwrite.
    if (held < ItemList.size()) {
        AllIndex.try_emplace(varInfo.ItemID, held);
    } else {
        const Ref<UIBagItemElement> cell = MakeCell();
        SetGlowAlpha(*cell, 0);
        // MakeCell has just added the cell at the end, so its index is the new size less one.
        AllIndex.try_emplace(varInfo.ItemID, ItemList.size() - 1);
    }
    // The entry exists by now in either case, so the brackets never insert a default index.
    if (const Ref<UIBagItemElement> cell = CellAt(AllIndex[varInfo.ItemID])) {
        FillCell(*cell, *item, varInfo.ItemSum);
        cell->GetNode().SetActive(true);
    }
    Repositeion();
}

void UIBagWnd::Repositeion() {
    // The grid's reference can still be empty before the widgets are bound; the call then does
    // nothing.
    const Ref<Grid> grid = ItemGrid ? ItemGrid->Get<Grid>() : nullptr;
    if (!grid)
        return;
    grid->SetEnabled(false);
    grid->ArrangeLater();
}

// The nodes are destroyed before the list lets go of them. Afterwards CellAt finds nothing at any
// index until cells are made again, which UpdateBagData does as it needs them.
void UIBagWnd::OnClose() {
    for (const Ref<UIBagItemElement>& cell : ItemList) {
        if (cell)
            cell->GetNode().Destroy();
    }
    ItemList.clear();
}
