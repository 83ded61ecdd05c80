// The reward cell that many windows share: an item's icon and count, and optionally its name and a highlight.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Label;
class Sprite;

class UIRewardObjElement : public Component {
public:
    // The empty name shows no icon.
    void SetSprite(std::string_view spriteName);
    void SetSpriteSize(f32 width, f32 height);
    void SetNumText(std::string_view text);
    void SetName(std::string_view name);
    // Lets a tap on the icon open and close the item's tip, in place of what the tap did before. 0 changes nothing.
    void SetItemID(u32 itemId);
    void PlayEffect();

    void Bind(Bindings& bindings) override;

    u32 ItemID = 0;

private:
    // What the layout has not bound: the icon is the cell's own sprite, and the count its first label.
    void OnCreate() override;

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NumLabel;
    Ref<Label> mName;
    Ref<Node> m_Effect;
};
