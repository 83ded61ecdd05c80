// What the bag tab offers for the chosen item: use, the loudspeaker, give, compose, break up and sell back. Each button
// that sends a request arms the window's guard, and every acting button asks it first: the second press of a double
// click must neither send again nor land on whatever the first one uncovered (Give, beneath the sell and loudspeaker
// panels).
#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/shop.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "player_data/messages/role_message.h"
#include "player_data/shop/role_shop.h"
#include "shop/bag/bag_rules.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Yellow, rolling by twice, a second apart.
constexpr u32 HornColour = 0xFFFF00;
constexpr u8 HornRolls = 2;
constexpr u8 HornRollSeconds = 1;
// A loudspeaker is for VIP levels above this.
constexpr u8 HornVipLevel = 1;
// The count that goes out with each compose request; the recipe's own ItemParam decides whether
// the request is made.
constexpr u32 ComposeCount = 10;
constexpr f32 ShortTip = 1.5f;

void Hint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

}  // namespace

// BtnGrid arranges the buttons beneath it, so one that is not offered is kept under TfInfo, where
// it takes up no place in the row.
void UIBagWnd::ParkInGrid(const Ref<Node>& button, bool inGrid) {
    button->SetParent(inGrid ? BtnGrid : TfInfo);
}

// The buttons go from where the player saw them before they are laid out for the item, and come where they are laid.
void UIBagWnd::SetUpActions() {
    // Everything is hidden and taken out of the row first, so nothing offered for the previous
    // item lingers. GiveBtn is not in this list, as it is never parked; its visibility is set
    // further down.
    for (const Ref<Node>& button : {SellBtn, ComposeBtn, RecoveryBtn, UseBtn}) {
        button->SetActive(false);
        ParkInGrid(button, false);
    }
    const FishConfig& config = FishConfig::Instance();
    // SelectedItem must be set before this method is called; it is read here without a test.
    const u32 itemId = SelectedItem->itemInfo.ItemID;

    // The selection may still carry an earlier offer. OnSell, SetSellCount and OnSellConfirm take
    // a filled SellInfo to mean that the item can be sold, so it is emptied before the search.
    SelectedItem->SellInfo.reset();
    SelectedItem->SellStrInfo.reset();
    if (const tagShopConfig* shop = Find(config.m_ShopInfo.ShopMap, SellBackShop)) {
        // Articles are keyed by their index in the shop, not by item id, hence the walk. It ends
        // at the first article for this item, even if that one has no texts, and the item then
        // counts as not sellable.
        for (const auto& [index, article] : shop->ShopItemMap) {
            if (article.ItemInfo.ItemID != itemId)
                continue;
            if (const tagShopItemStr* texts = Find(shop->ShopItemStrMap, index)) {
                // Price and texts are stored together, so the sell panel can later be filled from
                // the selection alone.
                SelectedItem->SellInfo = article;
                SelectedItem->SellStrInfo = *texts;
                SellPriceLabelOut->SetText(BagRules::PriceText(article.PriceGlobel));
                ParkInGrid(SellBtn, true);
            }
            break;
        }
    }
    // Having a recipe is enough for the button to show; whether the player holds enough is checked
    // on the press, in OnCompose.
    const bool composable = config.m_FishCompose.contains(itemId);
    ParkInGrid(ComposeBtn, composable);
    ComposeBtn->SetActive(composable);
    const bool material = BulletSetting::IsMaterial(itemId);
    ParkInGrid(RecoveryBtn, material);
    RecoveryBtn->SetActive(material);
    const bool sellable = SelectedItem->SellInfo.has_value();
    SellBtn->SetActive(sellable);
    SellPanel->SetActive(sellable);

    // A type without an entry is passed on as an empty optional, which leaves the decision about
    // such items to BagRules.
    const tagItemTypeLimit* kind = Find(config.m_ItemTypeLimitInfo.m_TypesLimitMap, SelectedItem->itemInfo.ItemTypeID);
    const BagRules::Actions actions = BagRules::ActionsFor(kind ? std::optional(kind->CanSend) : std::nullopt);
    isCanUse = actions.CanUse;
    isCanGive = actions.CanGive;
    UseBtn->SetActive(isCanUse);
    // The loop at the top has already parked the button outside the row, so just the move into it
    // remains.
    if (isCanUse)
        ParkInGrid(UseBtn, true);
    GiveBtn->SetActive(isCanGive);
    // Asked for once, after the last button has found its parent.
    BtnGrid->Get<Grid>()->ArrangeLater();
}

// The tests go from the item's kind to the player's VIP level and then to the count. A level with
// no entry in the VIP table is refused like one that may not give.
void UIBagWnd::OnGive() {
    if (!isCanGive)
        return;
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, Me().GetVipLevel());
    if (!vip || !vip->isCanGive)
        return Hint(KeyText("VD_Give2"));
    if (!SelectedItem)
        return;
    const BagRules::GiveRule rule =
        BagRules::GiveRuleOf(Find(FishConfig::Instance().m_FishItemGives.GivesConfig, SelectedItem->itemInfo.ItemID));
    // With a minimum of 5, a player who holds 4 gets the hint and one who holds 5 goes on to the
    // give window.
    if (SelectedItem->itemNum < rule.Min)
        return Hint(KeyText("VD_Give3", SelectedItem->itemInfo.ItemName, rule.Min));
    // The give window receives a copy of the item as it is now, so choosing another cell later
    // does not change what is being given.
    WindowsManager::Instance().Open<UIGiveWnd>(this, [item = *SelectedItem](UIGiveWnd& give) {
        give.SetSelcetdItem(item);
        give.UpdateFriendData();
    });
}

// A loudspeaker sends nothing here and just opens its panel, from which OnHornUse sends. Anything
// else is used up one at a time.
void UIBagWnd::OnUse() {
    if (!isCanUse || !SelectedItem)
        return;
    if (SelectedItem->itemInfo.ItemTypeID == EItemType::IT_Horn) {
        // Level 1 still gets the tip; level 2 is the first to see the panel.
        if (Me().GetVipLevel() > HornVipLevel)
            HornPanel->SetActive(true);
        else
            ShowKeyTip("GeRenInfo32", ShortTip);
        return;
    }
    // The request names a stack and not an item id, so the first stack of the item is looked up.
    PlayerRole::Instance().ItemManager().OnUseItem(GetItemOnlyID(SelectedItem->itemInfo.ItemID), 1);
}

// The input ends up empty whether the line was sent, was refused with a tip or was blank. The
// panel stays open for another line.
void UIBagWnd::OnHornUse() {
    const std::string typed = HornInput->Text();
    if (!typed.empty()) {
        if (const auto line = BagRules::HornLine(typed)) {
            HornInput->SetText(*line);
            PlayerRole::Instance().RoleMessage().SendMessageToServer(*line, HornColour, HornRolls, HornRollSeconds);
        } else {
            ShowKeyTip("geRenInfo39", ShortTip);
        }
    }
    HornInput->SetText("");
}

void UIBagWnd::OnHornClose() {
    HornPanel->SetActive(false);
    HornInput->SetText("");
}

// The count 0 asks for one gem, the button showing none.
void UIBagWnd::OnRecovery() {
    if (SelectedItem)
        PlayerRole::Instance().ItemManager().OnRecoveryItem(SelectedItem->itemInfo.ItemID, 0);
}

void UIBagWnd::OnCompose() {
    if (!SelectedItem)
        return;
    const tagComposeConfig* recipe = Find(FishConfig::Instance().m_FishCompose, SelectedItem->itemInfo.ItemID);
    if (!recipe)
        return;
    // For a recipe whose ItemParam is 10, holding 9 brings the hint and holding 10 sends the
    // request.
    if (SelectedItem->itemNum < recipe->ItemParam)
        return Hint(KeyText("VD_Bag"));
    PlayerRole::Instance().ItemManager().OnComposeItem(SelectedItem->itemInfo.ItemID, ComposeCount);
}

void UIBagWnd::OnSell() {
    if (SelectedItem && SelectedItem->SellInfo && SelectedItem->SellStrInfo) {
        IconSprite->SetSprite(SelectedItem->SellStrInfo->ItemIcon);
        NameLabel->SetText(SelectedItem->SellStrInfo->ItemName);
        // Each opening starts again at one piece; this writes both the input and the price, so
        // neither keeps what an earlier sale left.
        SetSellCount(1);
        Fragment->SetActive(SelectedItem->itemInfo.ItemTypeID == EItemType::IT_Fragment);
    }
    // The restart comes first, so that the panel's movement plays from its beginning every time it
    // opens.
    ChoosePanel->Restart();
    ChoosePanel->PlayForward();
    ChoosePanel->GetNode().SetActive(true);
}

void UIBagWnd::OnSellCancel() {
    if (ChoosePanel->GetNode().IsActive())
        ChoosePanel->GetNode().SetActive(false);
}

// Writing the count tells the input's listeners, this window's among them; the flag keeps that from going round.
void UIBagWnd::SetSellCount(u32 count) {
    if (!SelectedItem || !SelectedItem->SellInfo)
        return;
    m_WritingSellCount = true;
    SellNumInput->SetText(std::to_string(count));
    m_WritingSellCount = false;
    // The price is worked out again from the unit price at every change of the count, not adjusted
    // from the text shown before.
    SellPriceLabel->SetText(BagRules::PriceText(BagRules::SellPrice(SelectedItem->SellInfo->PriceGlobel, count)));
}

// The input's text is the one place where the count is kept, so a step reads it back first. The
// number held goes along as the limit, and an empty answer from BagRules leaves count and price
// alone.
void UIBagWnd::OnSellAdd() {
    if (!SelectedItem)
        return;
    if (const auto count = BagRules::SellCountUp(SellNumInput->Text(), SelectedItem->itemNum))
        SetSellCount(*count);
}

void UIBagWnd::OnSellReduce() {
    if (!SelectedItem)
        return;
    if (const auto count = BagRules::SellCountDown(SellNumInput->Text()))
        SetSellCount(*count);
}

// Typing leads here, then to SetSellCount, whose SetText fires the same event again; that inner
// call ends at the flag. Without it the two methods would keep calling each other.
void UIBagWnd::OnSellCountChanged() {
    if (m_WritingSellCount || !SelectedItem)
        return;
    if (const auto count = BagRules::SellCountTyped(SellNumInput->Text(), SelectedItem->itemNum))
        SetSellCount(*count);
}

void UIBagWnd::OnSellConfirm() {
    if (!SelectedItem || !SelectedItem->SellInfo)
        return;
    // Text that is no number that fits 32 bits ends the press silently, while a plain 0 gets a
    // tip.
    const auto count = Parse<u32>(SellNumInput->Text());
    if (!count)
        return;
    if (*count == 0)
        return ShowKeyTip("kzv_Bag", 3);
    // The request goes by the article's place in the shop, so the article is looked up afresh
    // under that index before anything is sent.
    const u8 index = SelectedItem->SellInfo->ItemInde;
    const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, SellBackShop);
    const tagShopItemConfig* article = shop ? Find(shop->ShopItemMap, index) : nullptr;
    // Covers an article that is no longer configured, as well as an item of which the player holds
    // none by the time of the press.
    if (!article || PlayerRole::Instance().ItemManager().GetItemSum(article->ItemInfo.ItemID, true) == 0)
        return ShowKeyTip("VD_BagTips", 3);
    // The panel closes only when ShopItem returns true; otherwise it stays open with the count
    // still in it.
    if (PlayerRole::Instance().ShopManager().ShopItem(SellBackShop, index, *count))
        ChoosePanel->GetNode().SetActive(false);
}

// Unlike OnHornClose, this leaves the typed text in the input.
void UIBagWnd::CloseHornPanel() {
    HornPanel->SetActive(false);
}
