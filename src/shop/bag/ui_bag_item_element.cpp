/*
 * Draws one cell and remembers what it stands for: m_ItemConfig for an item of the bag,
 * ShopItemConfig for an article of the shop. SetItemConfig stores the item and writes its icon and
 * count in one go; SetFragmentIcon reads what is stored, so it has to come after. ClearItemConfig
 * empties both configs, which makes the cell ready for another use.
 */
#include "shop/bag/ui_bag_item_element.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIBagItemElement);

// An id that the configuration lacks counts as no fragment.
bool IsFragment(u32 itemId) {
    const tagItemConfig* item = FishConfig::Instance().FindItem(itemId);
    return item && item->ItemTypeID == EItemType::IT_Fragment;
}

void UIBagItemElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_IconSprite);
    BIND_FIELD(m_NumLabel);
    BIND_FIELD(m_Fragment);
}

std::span<const WidgetField<UIBagItemElement>> UIBagItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIBagItemElement> widgets[]{
        WidgetAt<&UIBagItemElement::m_Glow>("Sprite"),
    };
    return widgets;
}

void UIBagItemElement::SetSpriteName(std::string_view spriteName) {
    m_IconSprite->SetSprite(spriteName);
}

void UIBagItemElement::SetNumLabel(std::string_view num) {
    m_NumLabel->SetText(num);
}

void UIBagItemElement::SetItemConfig(const tagItemConfig& config, u32 itemNum) {
    // A config already there is reused, and just its itemInfo and itemNum are overwritten below.
    if (!m_ItemConfig)
        m_ItemConfig.emplace();
    m_ItemConfig->itemInfo = config;
    m_ItemConfig->itemNum = itemNum;
    SetSpriteName(config.ItemIcon);
    SetNumLabel(ToText(itemNum));
}

void UIBagItemElement::SetFragmentIcon() {
    std::optional<u32> itemId;
    // The article wins when both configs are set, so a cell that goes back to a bag item must drop
    // its ShopItemConfig first, as UIBagWnd::FillCell does.
    if (ShopItemConfig)
        itemId = ShopItemConfig->shopItemConfig.ItemInfo.ItemID;
    else if (m_ItemConfig)
        itemId = m_ItemConfig->itemInfo.ItemID;
    // With neither config set, the marker stays as it was.
    if (itemId)
        m_Fragment->SetActive(IsFragment(*itemId));
}

// The fragment marker and the glow are left alone; whoever fills the cell again sets them.
void UIBagItemElement::ClearItemConfig() {
    m_ItemConfig.reset();
    ShopItemConfig.reset();
    SetSpriteName("");
    SetNumLabel("");
}
