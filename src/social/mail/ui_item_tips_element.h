// Turns an item's icon into a button that opens and closes the item's tip.
#pragma once

#include "engine/scene/node.h"

class Sprite;

class UIItemTipsElement : public Component {
public:
    // Makes the icon touchable, and its tap the toggle of the tip, in place of whatever the tap did before.
    void Init(Ref<Sprite> sprite, u32 itemID);

private:
    Ref<Sprite> m_Sprite;
    u32 m_ItemID = 0;
};
