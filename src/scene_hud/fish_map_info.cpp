/*
 * Writes one fish's icon, name and multiple into a row of the fish list, skipping any part that is
 * not bound.
 */
#include "scene_hud/fish_map_info.h"

#include "base/format.h"
#include "core/game_tools.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIFishMapInfo);

void UIFishMapInfo::Bind(Bindings& bindings) {
    BIND_FIELD(mBg);
    BIND_FIELD(mIcon);
    BIND_FIELD(mName);
    BIND_FIELD(mRati);
}

void UIFishMapInfo::SetInfo(std::string_view varIcon, std::string_view varName, std::string_view varRati) {
    if (mIcon)
        GameTools::SetFishIconSpriteName(&mIcon->GetNode(), "", varIcon);
    if (mName)
        mName->SetText(varName);
    // A multiple of "30" is shown as "x30".
    if (mRati)
        mRati->SetText(Format("x{0}", varRati));
}
