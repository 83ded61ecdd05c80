/*
 * Stores the icon and item, gives the icon's node a hit area and sets its click to toggle the
 * item's tip.
 */
#include "social/mail/ui_item_tips_element.h"

#include "core/game_tools.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIItemTipsElement);

void UIItemTipsElement::Init(Ref<Sprite> sprite, u32 itemID) {
    m_Sprite = sprite;
    m_ItemID = itemID;
    // Without an icon nothing becomes touchable.
    if (!m_Sprite)
        return;
    m_Sprite->GetNode().GetOrAdd<HitArea>();
    OnClick(this, &m_Sprite->GetNode(), "", [this] { UIItemInformationWnd::Toggle(m_ItemID, m_Sprite); });
}
