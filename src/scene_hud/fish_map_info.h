// One fish of the illustrated guide's list: its icon, its name and its multiple.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Label;
class Sprite;

class UIFishMapInfo final : public Component {
public:
    void SetInfo(std::string_view varIcon, std::string_view varName, std::string_view varRati);
    // The rows share one plate, so this changes nothing.
    void SetBg(std::string_view /*varBg*/) {}

    void Bind(Bindings& bindings) override;

private:
    Ref<Sprite> mBg;
    Ref<Sprite> mIcon;
    Ref<Label> mName;
    Ref<Label> mRati;
};
