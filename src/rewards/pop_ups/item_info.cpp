/*
 * Fills an item's cell, skipping the icon or the label if that one is not bound; a count of 5
 * reads "X5".
 */
#include "rewards/pop_ups/item_info.h"

#include "base/format.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(ItemInfo);

void ItemInfo::Bind(Bindings& bindings) {
    BIND_FIELD(mIcon);
    BIND_FIELD(mLabel);
}

void ItemInfo::Init(std::string_view varIcon, std::string_view varNum) {
    if (mIcon)
        mIcon->SetSprite(varIcon);
    if (mLabel)
        mLabel->SetText(Format("X{0}", varNum));
}
