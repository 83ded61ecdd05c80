// The rows of the shop's pages: gold packages and diamonds and cash points bought through the store, and the articles
// that medals buy in the exchange shop. Each is a script on its page's row template.
#pragma once

#include <string>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;

// A gold package of the product list.
class UIGoldPayElement final : public Component {
public:
    void Init(u32 id, u32 num, bool isFirstCharge, const std::string& productId, const std::string& dollarPrice,
              u32 firstgivegoldratio);
    void OnClickOk();

    int Index = 0;
    u32 Id() const { return m_id; }
    const std::string& ProductId() const { return m_productId; }

    void Bind(Bindings& bindings) override;
    // Bound under the row's node when it is filled.
    static std::span<const WidgetField<UIGoldPayElement>> DeclaredWidgets();

private:
    u32 m_id = 0;
    u32 m_ItemNum = 0;
    std::string m_productId;
    Ref<Label> m_DesItemSumLabel;
    Ref<Label> m_ItemPriceLabel;
    Ref<Sprite> m_ItemIconSprite;
    Ref<Node> extra_sprite;
    Ref<Label> m_BonusLabel;  // The first purchase's bonus, on extra_sprite.
};

class UIDiamondPayElement final : public Component {
public:
    void Init(u32 id, u32 num, u32 price, const std::string& iconID, bool flag, const std::string& productId,
              const std::string& dollarPrice);
    void OnClickOk();
    const std::string& ProductId() const { return m_productId; }

    void Bind(Bindings& bindings) override;
    // Bound under the row's node when it is filled.
    static std::span<const WidgetField<UIDiamondPayElement>> DeclaredWidgets();

private:
    u32 m_id = 0;
    std::string m_productId;
    Ref<Label> m_DesItemSumLabel, m_ItemPriceLabel;
    Ref<Sprite> m_ItemIconSprite;
};

class UICashPointPayElement final : public Component {
public:
    void Init(u32 id, u32 num, u32 price, const std::string& iconID, bool isFirstCharge);
    void OnClickOk();

    void Bind(Bindings& bindings) override;
    // Bound under the row's node when it is filled.
    static std::span<const WidgetField<UICashPointPayElement>> DeclaredWidgets();

private:
    u32 m_id = 0;
    u32 m_ItemNum = 0;
    u32 m_Price = 0;
    Ref<Label> m_DesItemSumLabel, m_ItemPriceLabel;
    Ref<Sprite> m_ItemIconSprite;
};

class UIShoppingPayElement final : public Component {
public:
    void Init(u32 id, const std::string& name, u32 price, const std::string& iconID);
    void SetIconSnap();
    // Asks the exchange shop how many of the article are left; the answer opens the exchange window.
    void OnClickOk();
    u32 Id() const { return m_id; }

    void Bind(Bindings& bindings) override;
    // Bound under the row's node when it is filled.
    static std::span<const WidgetField<UIShoppingPayElement>> DeclaredWidgets();

private:
    u32 m_id = 0;
    Ref<Label> m_NameLabel, m_PriceLabel;
    Ref<Sprite> m_IconSprite;
};
