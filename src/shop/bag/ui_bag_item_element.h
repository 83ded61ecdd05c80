// One cell of the bag's grid: an item of the bag with its count, or an article of the bag's shop with its pack size.
#pragma once

#include <optional>
#include <string_view>

#include "core/windows/widget_table.h"
#include "engine/scene/node.h"
#include "shop/bag/bag_item_config.h"

class Label;
class Sprite;

class UIBagItemElement : public Component {
public:
    void SetSpriteName(std::string_view spriteName);
    void SetNumLabel(std::string_view num);
    void SetItemConfig(const tagItemConfig& config, u32 itemNum);
    // Shows the fragment marker exactly for a fragment; an item that the configuration lacks shows none.
    void SetFragmentIcon();
    void ClearItemConfig();

    const std::optional<BagItemConfig>& ItemConfig() const { return m_ItemConfig; }
    std::optional<::ShopItemConfig> ShopItemConfig;

    void Bind(Bindings& bindings) override;
    // The cell's glow, found under its node when the bag makes the cell.
    static std::span<const WidgetField<UIBagItemElement>> DeclaredWidgets();
    const Ref<Sprite>& Glow() const { return m_Glow; }

private:
    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NumLabel;
    Ref<Node> m_Fragment;
    Ref<Sprite> m_Glow;
    std::optional<BagItemConfig> m_ItemConfig;
};

// Whether the configuration defines this item as a fragment.
bool IsFragment(u32 itemId);
