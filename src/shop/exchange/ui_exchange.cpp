/*
 * Shows one article of the exchange shop with its price and stock, and sends the exchange.
 * Datainfo stores the id, the stock and the limit flag, and ShowInfo fills the window from them
 * and from the shop's configuration. OK works out the article from the same stored id, so Datainfo
 * has to run before the button is of use.
 */
#include "shop/exchange/ui_exchange.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/shop.h"
#include "player/player_role.h"
#include "player_data/shop/role_shop.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIExchange);

// The two buttons are listed twice, once as nodes to hold and once for their press.
std::span<const WidgetField<UIExchange>> UIExchange::DeclaredWidgets() {
    static constexpr WidgetField<UIExchange> widgets[]{
        WidgetAt<&UIExchange::m_Icon>("Info/Icon"),
        WidgetAt<&UIExchange::m_ItemName>("Info/ItemName"),
        WidgetAt<&UIExchange::m_AllCount>("Info/AllCount"),
        WidgetAt<&UIExchange::m_HongCount>("Info/HongCount"),
        WidgetAt<&UIExchange::m_Isnui>("Info/Isnui"),
        WidgetAt<&UIExchange::m_Close>("Btns/Close"),
        WidgetAt<&UIExchange::m_Commd>("Btns/Commd"),
        ClickAt<&UIExchange::Close>("Btns/Close"),
        SendsAt<&UIExchange::OK, &UIExchange::m_Spend>("Btns/Commd", UntilAnswer<LC_Cmd_ShopItemResult>()),
    };
    return widgets;
}

void UIExchange::OnCreate() {
    BindWidgets(*this);
}

void UIExchange::OnShow() {
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

void UIExchange::Datainfo(tagExStock stock) {
    // A negative stock counts as none: -3 becomes 0, which hides the exchange button.
    stock.ExStock = std::max(stock.ExStock, 0);
    AllCount = stock.ExStock;
    id = stock.ID;
    IsUnLimit = stock.IsUnLimit;
    ShowInfo();
}

void UIExchange::ShowInfo() {
    const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, ExchangeShop);
    if (!shop)
        return;
    // The id is capped before it is narrowed to 16 bits. Without the cap, 65541 would wrap to 5
    // and show another article; with it, it becomes 65535.
    const std::optional<u8> article = ExchangeArticle(static_cast<u16>(std::min<u32>(id, 0xFFFF)));
    if (const tagShopItemStr* texts = article ? Find(shop->ShopItemStrMap, *article) : nullptr) {
        // The picture needs the article's shop type for its size, so it is set only when the
        // configuration is found, while the name needs the texts alone.
        if (const tagShopItemConfig* config = Find(shop->ShopItemMap, texts->ItemIndex)) {
            m_Icon->SetSprite(texts->ItemIcon);
            m_Icon->SetSize(ExchangeIconSize(config->ShopType, texts->ItemIndex));
        }
        m_ItemName->SetText(texts->ItemName);
    }
    // An article that the shop does not hold has no price, and cannot be exchanged.
    const tagShopItemConfig* config = article ? Find(shop->ShopItemMap, *article) : nullptr;
    m_HongCount->SetText(config ? StringTable::Fill("kzv_Shop01", config->PriceMabel) : "");
    // The count is shown when IsUnLimit is set; otherwise a fixed text takes its place.
    if (IsUnLimit)
        m_AllCount->SetText(StringTable::Fill("kzv_Shop02", AllCount));
    else
        m_AllCount->SetText("[007CB0FF]" + StringTable::GetString("NiuNiutext10") + "[-]");
    // The stock must not be 0 even when the fixed text is shown in place of the count.
    const bool exchangeable = AllCount != 0 && config;
    m_Commd->SetActive(exchangeable);
    m_Isnui->SetText(StringTable::GetString(exchangeable ? "publictext13" : "kzv_Shop03"));
}

void UIExchange::OK() {
    // The id is capped as in ShowInfo, so the article sent is the one shown. An id without an
    // article sends nothing.
    if (const std::optional<u8> article = ExchangeArticle(static_cast<u16>(std::min<u32>(id, 0xFFFF))))
        PlayerRole::Instance().ShopManager().ShopItem(ExchangeShop, *article, 1);
}

void UIExchange::Close() {
    WindowsManager::Instance().Close<UIExchange>();
}

Routine UIExchange::IsHideSeng() {
    co_await NextFrame();
}

void UIExchange::ShutDown() {
    GetNode().Destroy();
}
