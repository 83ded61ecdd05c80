/*
 * Fills a row with a player's name and picture, showing the default picture until a loaded one is
 * available.
 */
#include "shop/bag/ui_give_friend_element.h"

#include "core/global_hall_ui_mgr.h"
#include "engine/scene/bindings.h"
#include "player/avatars/header_manager.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIGiveFriendElement);

void UIGiveFriendElement::Bind(Bindings& bindings) {
    BIND_FIELD(HeadTexture);
    BIND_FIELD(NameLabel);
    BIND_FIELD(GiveBtn);
}

void UIGiveFriendElement::SetHead(u32 faceID, u32 userid) {
    // UIGiveWnd::SetHeader finds the row for a texture by this id.
    UserID = userid;
    if (faceID < GlobalHallUIMgr::BuiltInHeads)
        return HeadTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(faceID, userid));
    // The default goes in first, so that a row used again does not keep the previous player's
    // picture.
    HeadTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    if (const TexturePtr cached =
            HeaderManager::Instance().GetPlayerHeader(userid, faceID, HeaderOptType::HEADER_GIVE, userid))
        SetHeader(cached);
}

void UIGiveFriendElement::SetHeader(const TexturePtr& tex) {
    // A null texture brings the default picture back.
    HeadTexture->SetPicture(tex ? Picture(tex) : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

void UIGiveFriendElement::SetName(std::string_view name) {
    NameLabel->SetText(name);
}
