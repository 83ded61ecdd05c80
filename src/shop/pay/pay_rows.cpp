/*
 * Fills the rows of the shop's pages and turns a press on one into its kind of purchase. Each Init
 * keeps what the press will need, writes the labels and binds the row's button, so a row must be
 * filled before it can answer a press. Gold and diamond rows hand their product id to the store
 * purchase, cash points go to a confirmation, and an exchange article first asks the server for
 * its stock.
 */
#include "shop/pay/pay_rows.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/numbers.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "engine/scene/bindings.h"
#include "net/net_services.h"
#include "net/protocol/commands/shop.h"
#include "platform/game_appliction.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/pay/charge_products.h"
#include "shop/pay/three_pay.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {
// The time given to the wait box while the stock answer is on its way.
constexpr f32 StockQuerySeconds = 10;
}  // namespace

// Gold.

REGISTER_SCRIPT(UIGoldPayElement);

// These fields come from the row's own bindings; m_BonusLabel is not among them, because it is
// found by path when Init binds the widgets.
void UIGoldPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_DesItemSumLabel);
    BIND_FIELD(m_ItemPriceLabel);
    BIND_FIELD(m_ItemIconSprite);
    BIND_FIELD(extra_sprite);
}

std::span<const WidgetField<UIGoldPayElement>> UIGoldPayElement::DeclaredWidgets() {
    // Static because the returned span only points at the table, which must outlive the call. The
    // other rows' tables follow the same rule.
    static constexpr WidgetField<UIGoldPayElement> widgets[]{
        WidgetAt<&UIGoldPayElement::m_BonusLabel>("extra_sprite/Label"),
        ClickAt<&UIGoldPayElement::OnClickOk>("BuyBtn"),
        ClickAt<&UIGoldPayElement::OnClickOk>(""),
    };
    return widgets;
}

void UIGoldPayElement::Init(u32 id, u32 num, bool isFirstCharge, const std::string& productId,
                            const std::string& dollarPrice, u32 firstgivegoldratio) {
    m_ItemNum = num;
    m_id = id;
    m_productId = productId;
    // Index must already be set by the page: the first row, with 1, takes gold_img01.
    m_ItemIconSprite->SetSprite("gold_img0" + std::to_string(Index));
    // With 200 gold and ratio 25, a first charge shows 250, and any other shows 200.
    m_DesItemSumLabel->SetText(Format("{0}", ShownGold(num, isFirstCharge, firstgivegoldratio)));
    m_ItemPriceLabel->SetText("$" + dollarPrice);
    // Must come before the bonus text below, since this call is what finds m_BonusLabel.
    BindWidgets(*this, GetNode());
    extra_sprite->SetActive(isFirstCharge);
    // Written whether or not the bonus is visible; its parent extra_sprite decides that.
    m_BonusLabel->SetText(fmt::format("{}%", firstgivegoldratio));
    GameAppliction::GetInstance().connectService();
}

void UIGoldPayElement::OnClickOk() {
    // The page has already picked the product id for the running platform, so the row needs no
    // choice of its own.
    ThreePay::StorePurchase(m_productId);
}

// Diamonds.

REGISTER_SCRIPT(UIDiamondPayElement);

void UIDiamondPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_DesItemSumLabel);
    BIND_FIELD(m_ItemPriceLabel);
    BIND_FIELD(m_ItemIconSprite);
}

std::span<const WidgetField<UIDiamondPayElement>> UIDiamondPayElement::DeclaredWidgets() {
    static constexpr WidgetField<UIDiamondPayElement> widgets[]{
        ClickAt<&UIDiamondPayElement::OnClickOk>("BuyBtn"),
    };
    return widgets;
}

// The price in the shop's currency, the icon and the flag are the store's business, and are not shown.
void UIDiamondPayElement::Init(u32 id, u32 num, u32 /*price*/, const std::string& /*iconID*/, bool /*flag*/,
                               const std::string& productId, const std::string& dollarPrice) {
    m_id = id;
    m_productId = productId;
    m_DesItemSumLabel->SetText(Format("x {0}", num));
    m_ItemPriceLabel->SetText("$" + dollarPrice);
    // Bound last, when the product id that OnClickOk sends is already in place.
    BindWidgets(*this, GetNode());
}

void UIDiamondPayElement::OnClickOk() {
    ThreePay::StorePurchase(m_productId);
}

// Cash points.

REGISTER_SCRIPT(UICashPointPayElement);

void UICashPointPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_DesItemSumLabel);
    BIND_FIELD(m_ItemPriceLabel);
    BIND_FIELD(m_ItemIconSprite);
}

std::span<const WidgetField<UICashPointPayElement>> UICashPointPayElement::DeclaredWidgets() {
    static constexpr WidgetField<UICashPointPayElement> widgets[]{
        ClickAt<&UICashPointPayElement::OnClickOk>("BuyBtn"),
    };
    return widgets;
}

void UICashPointPayElement::Init(u32 id, u32 num, u32 price, const std::string& iconID, bool /*isFirstCharge*/) {
    // All three numbers are kept, not just shown, because the confirmation takes them again when
    // the row is pressed.
    m_id = id;
    m_ItemNum = num;
    m_Price = price;
    m_ItemIconSprite->SetSprite(iconID);
    m_DesItemSumLabel->SetText(Format("x {0}", num));
    // The price is set into a text from the string table, without the dollar sign of the store
    // rows, as it is not a store price.
    m_ItemPriceLabel->SetText(StringTable::Fill("ohtertext234", price));
    BindWidgets(*this, GetNode());
}

void UICashPointPayElement::OnClickOk() {
    // The confirmation takes the id as one byte. Saturate caps it instead of letting it wrap: 300
    // would go as 255, not as 44.
    GlobalHallUIMgr::ShowmPayBuyConfirm(Saturate<u8>(m_id), m_Price, m_ItemNum, PayType::CashPoint);
}

// The exchange shop.

REGISTER_SCRIPT(UIShoppingPayElement);

void UIShoppingPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_NameLabel);
    BIND_FIELD(m_PriceLabel);
    BIND_FIELD(m_IconSprite);
}

std::span<const WidgetField<UIShoppingPayElement>> UIShoppingPayElement::DeclaredWidgets() {
    static constexpr WidgetField<UIShoppingPayElement> widgets[]{
        HeldAt<&UIShoppingPayElement::OnClickOk>("", "the wait box, shown at once, whose dim takes the second press"),
    };
    return widgets;
}

void UIShoppingPayElement::Init(u32 id, const std::string& name, u32 price, const std::string& iconID) {
    // The id is the article's index in the exchange shop's item map, and OnClickOk sends it back
    // as ItemIndex.
    m_id = id;
    m_NameLabel->SetText(name);
    m_PriceLabel->SetText(ToText(price));
    m_IconSprite->SetSprite(iconID);
    BindWidgets(*this, GetNode());
}

void UIShoppingPayElement::SetIconSnap() {
    // Depends on the sprite now set, so it belongs after Init, which does not call it.
    m_IconSprite->UseNaturalSize();
}

void UIShoppingPayElement::OnClickOk() {
    // The box goes up before the query is sent, so that it already covers the row while the answer
    // is awaited.
    GlobalHallUIMgr::Instance().ShowWaitLoad(StringTable::GetString("ohtertext80"), StockQuerySeconds, {}, true);
    CL_Cmd_ExchangeShopItemStock query;
    // The same shop that ShowRewardPayView lists, so the row's index means the same article in the
    // query.
    query.ShopID = UIExchange::ExchangeShop;
    query.ItemIndex = Saturate<u8>(m_id);
    NetServices::Instance().Send(query);
}
