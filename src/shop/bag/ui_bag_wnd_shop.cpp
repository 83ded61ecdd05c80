// The bag's second tab, which sells the articles of the bag's shop in packs.
#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/system_time.h"
#include "net/protocol/commands/shop.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "player_data/shop/role_shop.h"
#include "shop/bag/ui_bag_item_element.h"
#include "shop/bag/ui_bag_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The Boss Horn, which has purchase rules of its own.
constexpr u32 SuperCallItem = 914;

// Null means that the item has no give rule, which is a normal case.
const tagFishItemGives* GiveRuleOf(u32 itemId) {
    return Find(FishConfig::Instance().m_FishItemGives.GivesConfig, itemId);
}

// One pack is the article's ItemSum. An item without a give rule gets an empty Limit, not a limit
// of 0.
BagRules::PackRule PackRuleOf(const tagShopItemConfig& article) {
    const tagFishItemGives* rule = GiveRuleOf(article.ItemInfo.ItemID);
    return {.Pack = article.ItemInfo.ItemSum, .Limit = rule ? std::optional(rule->MaxBuyNum) : std::nullopt};
}

// The first refusal of the Boss Horn's rules, already shown; false when it may be bought.
bool RefuseSuperCall(const tagShopItemStr& texts, u32 amount) {
    const tagSuperCallPorpConfig& rules = FishConfig::Instance().m_SuperCallConfig;
    const DateTime allowedFrom = Me().GetBuySuperCallTime();
    // The purchase is refused only before the allowed time; at exactly that time it goes on to the
    // next rule.
    if (SystemTime::Instance().GetSystemDateTime() < allowedFrom) {
        ShowTip(KeyText("BuySuperCallCD", texts.ItemName, allowedFrom.ToString(KeyText("TimeFormat"))), 5);
        return true;
    }
    if (Me().GetVipLevel() < rules.BuyVIPLevel) {
        ShowTip(KeyText("ohtertext218", rules.BuyVIPLevel), 3);
        return true;
    }
    if (Me().GetCurrency() < rules.MinDiamonds) {
        ShowTip(KeyText("ohtertext215", rules.MinDiamonds), 3);
        return true;
    }
    // The count held is read once and serves both checks below. A player who already holds the
    // maximum gets a message of their own, before the amount is looked at.
    const u32 held = PlayerRole::Instance().ItemManager().GetItemSum(SuperCallItem, true);
    if (held >= rules.MaxExistsNum) {
        ShowTip(KeyText("ohtertext216", texts.ItemName), 3);
        return true;
    }
    // The sum is made in 64 bits, because a large typed amount could wrap in 32: 2 held plus
    // 4294967295 would come out as 1 and pass. With a maximum of 5 and 3 held, an amount of 2
    // passes and 3 is refused.
    if (u64{held} + amount > rules.MaxExistsNum) {
        ShowKeyTip("kzv_Bag01", 3);
        return true;
    }
    return false;
}

}  // namespace

// The bag's panel is up and the shop's choice is gone before the grid is filled again. The scroll
// position is reset last, once the cells are in place.
void UIBagWnd::ShowBagTab() {
    ISType = false;
    BagPanel->SetActive(true);
    PropBuyPanel->SetActive(false);
    BagNoItem->SetActive(false);
    SelectedShopItem.reset();
    UpdateBagData();
    m_ScrollView->ResetPosition();
}

void UIBagWnd::ShowShopTab() {
    ISType = true;
    BagPanel->SetActive(false);
    BagNoItem->SetActive(false);
    // The panel has to be active before UpdateShopData runs, since that returns at once while it
    // is not.
    PropBuyPanel->SetActive(true);
    // BagHide may have hidden the picture's parent for an empty bag, and the articles need it
    // again.
    SelectedIconSprite->GetNode().Parent()->SetActive(true);
    SelectedItem.reset();
    UpdateShopData();
    m_ScrollView->ResetPosition();
}

const tagShopConfig* UIBagWnd::BagShopConfig() const {
    return Find(FishConfig::Instance().m_ShopInfo.ShopMap, BagShop);
}

void UIBagWnd::UpdateShopData() {
    // A refresh that arrives while the shop tab is closed must not write articles into the cells,
    // which the two tabs share.
    if (!PropBuyPanel->IsActive())
        return;
    const tagShopConfig* shop = BagShopConfig();
    if (!shop)
        return LogError("The bag's shop {} is not in the configuration", BagShop);
    // Cells are used again in order, and a new one is made only when the articles outnumber them.
    // With 5 cells and 3 articles, cells 0 to 2 are filled and the loop after this one clears and
    // hides 3 and 4.
    std::size_t index = 0;
    for (const auto& [itemIndex, article] : shop->ShopItemMap) {
        const tagShopItemStr* texts = Find(shop->ShopItemStrMap, itemIndex);
        if (!texts)
            return LogError("Article {} of the bag's shop has no texts", itemIndex);
        const Ref<UIBagItemElement> cell = index < ItemList.size() ? ItemList[index] : MakeCell();
        Node& node = cell->GetNode();
        node.SetActive(true);
        cell->SetSpriteName(texts->ItemIcon);
        cell->ShopItemConfig.emplace(article, *texts);
        cell->SetNumLabel(ToText(article.ItemInfo.ItemSum));
        cell->SetFragmentIcon();
        node.SetName(std::to_string(article.ItemInfo.ItemID));
        cell->Glow()->SetAlpha(0);
        // The handler holds the cell and reads its article when pressed, so it follows whatever
        // the cell holds by then.
        OnClick(node, [this, cell] { OnClickShopItem(cell->ShopItemConfig); });
        // The first article is chosen right away, so that the details, the price and the amount
        // are filled before the player presses anything.
        if (index == 0) {
            node.Get<Toggle>()->SetOn(true);
            OnClickShopItem(cell->ShopItemConfig);
        }
        ++index;
    }
    // The cells left over lose their item and their handler as well as being hidden, so that
    // nothing of an earlier filling stays in them.
    for (std::size_t rest = index; rest < ItemList.size(); ++rest) {
        UIBagItemElement& cell = *ItemList[rest];
        cell.ClearItemConfig();
        cell.GetNode().SetActive(false);
        OnClick(cell.GetNode(), ClickHandler());
    }
    Repositeion();
}

void UIBagWnd::OnClickShopItem(const std::optional<ShopItemConfig>& item) {
    if (!item) {
        ShowDetail("", "", "", false);
        SelectedNumLabel->SetText("");
        return;
    }
    SelectedShopItem = item;
    const tagShopItemConfig& article = item->shopItemConfig;
    const tagShopItemStr& texts = item->shopItemStr;
    ShowDetail(texts.ItemIcon, texts.ItemName, texts.ItemDec, IsFragment(article.ItemInfo.ItemID));

    struct Currency {
        u32 Price;
        std::string_view Sprite;
    };
    u32 unit = 0;
    // The first price that is not 0 decides both the currency's picture and the unit price. With
    // PriceCurrey 0 and PriceGlobel 500, the coins are shown with 500 and PriceMabel is not looked
    // at. If all three are 0, the unit price is 0.
    for (const Currency& currency : {Currency{article.PriceCurrey, "atlas_diamond"},
                                     {article.PriceGlobel, "atlas_coins"},
                                     {article.PriceMabel, "atlas_hf_icon"}}) {
        if (currency.Price == 0)
            continue;
        PriceSprite->SetSprite(currency.Sprite);
        PriceSpriteMini->SetSprite(currency.Sprite);
        unit = currency.Price;
        break;
    }
    // The price is for a whole pack and is kept for the amount handlers, which work out their
    // totals from it. For a pack of 10 at 500, the amount starts at 10 and the total at 500, the
    // same as the unit price.
    m_UnitPrice = unit;
    PriceLabel->SetText(BagRules::PriceText(unit));
    NumInput->SetText(std::to_string(article.ItemInfo.ItemSum));
    PriceTotalLabel->SetText(BagRules::PriceText(unit));
}

// Each part of the change is optional, and an empty one leaves its widget as it is. The plus and
// minus buttons, a submitted amount and OnBuy all show their result through here.
void UIBagWnd::ShowAmount(const BagRules::AmountChange& change) {
    if (change.LimitReached)
        GlobalHallUIMgr::Instance().GetHintWnd().SetHint(KeyText("VD_Buy", *change.LimitReached));
    if (change.Amount)
        NumInput->SetText(*change.Amount);
    if (change.Total)
        PriceTotalLabel->SetText(BagRules::PriceText(*change.Total));
}

void UIBagWnd::OnAddPack() {
    if (SelectedShopItem)
        ShowAmount(BagRules::PackUp(NumInput->Text(), PackRuleOf(SelectedShopItem->shopItemConfig), m_UnitPrice));
}

void UIBagWnd::OnReducePack() {
    if (SelectedShopItem)
        ShowAmount(BagRules::PackDown(NumInput->Text(), PackRuleOf(SelectedShopItem->shopItemConfig), m_UnitPrice));
}

void UIBagWnd::OnAmountSubmitted() {
    if (SelectedShopItem)
        ShowAmount(BagRules::PackTyped(NumInput->Text(), PackRuleOf(SelectedShopItem->shopItemConfig), m_UnitPrice));
}

// While it is typed, the total shows what Buy would take for it.
void UIBagWnd::OnAmountTyped() {
    if (!SelectedShopItem)
        return;
    const BagRules::AmountChange change =
        BagRules::PackTyped(NumInput->Text(), PackRuleOf(SelectedShopItem->shopItemConfig), m_UnitPrice);
    // Only the total is written. Changing the field here would alter the text under the player's
    // hands, so correcting the amount and hinting at the limit wait until it is submitted or Buy
    // is pressed.
    if (change.Total)
        PriceTotalLabel->SetText(BagRules::PriceText(*change.Total));
}

void UIBagWnd::OnBuy() {
    if (!SelectedShopItem)
        return;
    // The article is looked up again by its index, and nothing is bought if the shop's
    // configuration does not hold it.
    const tagShopConfig* shop = BagShopConfig();
    const u8 index = SelectedShopItem->shopItemStr.ItemIndex;
    const tagShopItemConfig* article = shop ? Find(shop->ShopItemMap, index) : nullptr;
    if (!article)
        return;
    // A typed amount that is not yet whole packs within the limit is first set as a submitted one would be, and
    // nothing is bought: the player sees the amount and the total that a second press buys.
    const BagRules::AmountChange change = BagRules::PackTyped(NumInput->Text(), PackRuleOf(*article), m_UnitPrice);
    if (!change.Amount)
        return;
    if (*change.Amount != NumInput->Text() || change.LimitReached)
        return ShowAmount(change);
    const u32 amount = Parse<u32>(*change.Amount).value_or(0);
    // The amount is final by now, as the Boss Horn's rules need it to compare the pieces held plus
    // the pieces bought with the maximum. Other items skip these rules.
    if (article->ItemInfo.ItemID == SuperCallItem && RefuseSuperCall(SelectedShopItem->shopItemStr, amount))
        return;
    // The field counts pieces while the shop is asked for packs, so the amount is converted: 30
    // pieces in packs of 10 are 3 packs.
    PlayerRole::Instance().ShopManager().ShopItem(BagShop, index,
                                                  BagRules::PacksToBuy(*change.Amount, article->ItemInfo.ItemSum));
}
