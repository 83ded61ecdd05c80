// One article of the medal exchange shop, with its price and what is left of it, and a button that exchanges one
// piece. The stock reply opens it; closing it only hides it, so that the next reply shows it again.
#pragma once

#include <optional>

#include "base/vector_math.h"
#include "config/tables/shops.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "net/protocol/commands/shop.h"

class Label;
class Sprite;

// The size of an article's icon: goods are square, real prizes have their own shapes.
Vec2 ExchangeIconSize(ShopItemType kind, u8 index);
// The article of the exchange shop that a stock entry names; none when the index is not one of its articles.
std::optional<u8> ExchangeArticle(u16 index);

class UIExchange final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/ShopSys/UIExchange";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage | LivesWith::Table, WhenClosed::Hidden};
    static constexpr u8 ExchangeShop = 3;
    static std::span<const WidgetField<UIExchange>> DeclaredWidgets();

    void Datainfo(tagExStock stock);
    void ShowInfo();
    void OK();
    void Close();
    void ShutDown();
    // Nothing starts it: it waits one frame, whichever article is shown, and ends.
    Routine IsHideSeng();
    void Send() {}

    u32 Id() const { return id; }
    i32 Stock() const { return AllCount; }

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<Sprite> m_Icon;
    Ref<Label> m_ItemName, m_AllCount, m_HongCount, m_Isnui;
    Ref<Node> m_Close, m_Commd;
    u32 id = 0;
    i32 AllCount = 0;
    bool IsUnLimit = false;
    SpendGuard m_Spend{"An exchange for medals"};
};
