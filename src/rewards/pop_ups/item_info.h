// The small cell of an item: its icon and its count.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Label;
class Sprite;

class ItemInfo : public Component {
public:
    // The count is written after an "X".
    void Init(std::string_view varIcon, std::string_view varNum);

    void Bind(Bindings& bindings) override;

private:
    Ref<Sprite> mIcon;
    Ref<Label> mLabel;
};
