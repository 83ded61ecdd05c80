// The chosen item of the bag: its picture, which opens its tip, its name, count and description beside the grid, and
// a choice that moves on when what was chosen has gone.
#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Descriptions of the configuration mark their line breaks with "/n".
std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "/n", "\n");
}

}  // namespace

// The grid is refreshed first, so that the check on the chosen item and the jump to the first cell
// both work on current data.
void UIBagWnd::UpdateRecovery() {
    UpdateBagData();
    if (!SelectedItem)
        return;
    RoleItem& items = PlayerRole::Instance().ItemManager();
    const auto goneOrUnsold = [&] {
        // An item with SellInfo has two ways to be gone: its article is missing from the sell-back
        // shop or none of the article's item is held, or none of the item itself is held.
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
    // The old choice is dropped before the first cell is chosen. With no cell left, nothing stays
    // chosen and the sell panel stays closed.
    SelectedItem.reset();
    SellBtn->SetActive(false);
    SellPanel->SetActive(false);
    if (!AllIndex.empty())
        SelectCell(0);
}

// The count label is left alone here, so a caller that changes the count sets SelectedNumLabel
// itself.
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
    // The choice is stored before SetUpActions, which is handed no item of its own.
    SelectedItem = item;
    const tagItemConfig& info = item->itemInfo;
    ShowDetail(info.ItemIcon, info.ItemName, info.ItemDec, info.ItemTypeID == EItemType::IT_Fragment);
    SelectedNumLabel->SetText(ToText(item->itemNum));
    SetUpActions();
}

// True shows the empty notice and hides the background together with the parents of the picture
// and the count; false does the reverse.
void UIBagWnd::BagHide(bool varbl) {
    BagNoItem->SetActive(varbl);
    Bagbg->SetActive(!varbl);
    SelectedIconSprite->GetNode().Parent()->SetActive(!varbl);
    SelectedNumLabel->GetNode().Parent()->SetActive(!varbl);
}

void UIBagWnd::OpenItemTip() {
    // An item of the bag goes before an article of the shop, and the id is 0 when neither is
    // chosen. Each tab clears the other tab's choice as it opens.
    const u32 itemId = SelectedItem       ? SelectedItem->itemInfo.ItemID
                       : SelectedShopItem ? SelectedShopItem->shopItemConfig.ItemInfo.ItemID
                                          : 0;
    UIItemInformationWnd::Toggle(itemId, SelectedIconSprite);
}
