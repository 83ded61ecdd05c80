#include "shop/pay/pay_rows.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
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
constexpr f32 StockQuerySeconds = 10;
}  // namespace

// Gold.

REGISTER_SCRIPT(UIGoldPayElement);

void UIGoldPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_DesItemSumLabel);
    BIND_FIELD(m_ItemPriceLabel);
    BIND_FIELD(m_ItemIconSprite);
    BIND_FIELD(extra_sprite);
}

void UIGoldPayElement::Init(u32 id, u32 num, bool isFirstCharge, const std::string& productId,
                            const std::string& dollarPrice, u32 firstgivegoldratio) {
    m_ItemNum = num;
    m_id = id;
    m_productId = productId;
    m_ItemIconSprite->SetSprite("gold_img0" + std::to_string(Index));
    m_DesItemSumLabel->SetText(Format("{0}", ShownGold(num, isFirstCharge, firstgivegoldratio)));
    m_ItemPriceLabel->SetText("$" + dollarPrice);
    OnClick(this, GetNode(), "BuyBtn", [this] { OnClickOk(); });
    extra_sprite->SetActive(isFirstCharge);
    GameTools::SetLabelText(extra_sprite, "Label", fmt::format("{}%", firstgivegoldratio));
    OnClick(this, GetNode(), "", [this] { OnClickOk(); });
    GameAppliction::GetInstance().connectService();
}

void UIGoldPayElement::OnClickOk() {
    ThreePay::StorePurchase(m_productId);
}

// Diamonds.

REGISTER_SCRIPT(UIDiamondPayElement);

void UIDiamondPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_DesItemSumLabel);
    BIND_FIELD(m_ItemPriceLabel);
    BIND_FIELD(m_ItemIconSprite);
}

// The price in the shop's currency, the icon and the flag are the store's business, and are not shown.
void UIDiamondPayElement::Init(u32 id, u32 num, u32 /*price*/, const std::string& /*iconID*/, bool /*flag*/,
                               const std::string& productId, const std::string& dollarPrice) {
    m_id = id;
    m_productId = productId;
    m_DesItemSumLabel->SetText(Format("x {0}", num));
    m_ItemPriceLabel->SetText("$" + dollarPrice);
    OnClick(this, GetNode(), "BuyBtn", [this] { OnClickOk(); });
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

void UICashPointPayElement::Init(u32 id, u32 num, u32 price, const std::string& iconID, bool /*isFirstCharge*/) {
    m_id = id;
    m_ItemNum = num;
    m_Price = price;
    m_ItemIconSprite->SetSprite(iconID);
    m_DesItemSumLabel->SetText(Format("x {0}", num));
    m_ItemPriceLabel->SetText(StringTable::Fill("ohtertext234", price));
    OnClick(this, GetNode(), "BuyBtn", [this] { OnClickOk(); });
}

void UICashPointPayElement::OnClickOk() {
    GlobalHallUIMgr::ShowmPayBuyConfirm(Saturate<u8>(m_id), m_Price, m_ItemNum, PayType::CashPoint);
}

// The exchange shop.

REGISTER_SCRIPT(UIShoppingPayElement);

void UIShoppingPayElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_NameLabel);
    BIND_FIELD(m_PriceLabel);
    BIND_FIELD(m_IconSprite);
}

void UIShoppingPayElement::Init(u32 id, const std::string& name, u32 price, const std::string& iconID) {
    m_id = id;
    m_NameLabel->SetText(name);
    m_PriceLabel->SetText(ToText(price, "N0"));
    m_IconSprite->SetSprite(iconID);
    OnClick(this, GetNode(), "", [this] { OnClickOk(); });
}

void UIShoppingPayElement::SetIconSnap() {
    m_IconSprite->UseNaturalSize();
}

void UIShoppingPayElement::OnClickOk() {
    GlobalHallUIMgr::Instance().ShowWaitLoad(StringTable::GetString("ohtertext80"), StockQuerySeconds, {}, true);
    CL_Cmd_ExchangeShopItemStock query;
    query.ShopID = UIExchange::ExchangeShop;
    query.ItemIndex = Saturate<u8>(m_id);
    NetServices::Instance().Send(query);
}
