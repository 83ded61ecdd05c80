/*
 * Finds the picture for the player's own head, either by the role's face id or out of an avatar
 * that an event brings. An empty result tells the caller to keep what it shows.
 */
#include "rewards/profile/own_head.h"

#include "core/global_hall_ui_mgr.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"

namespace {

Picture BuiltIn(u32 index) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(index, 0);
}

}  // namespace

namespace OwnHead {

std::optional<Picture> Current() {
    const u32 face = Me().GetFaceID();
    // Ids below BuiltInHeads are indexes of built-in pictures; any other id is looked up as an
    // upload.
    if (face < GlobalHallUIMgr::BuiltInHeads)
        return BuiltIn(face);
    if (const TexturePtr held =
            HeaderManager::Instance().GetPlayerHeader(Me().GetUserID(), face, HeaderOptType::HEADER_UPLOAD))
        return Picture(held);
    return std::nullopt;
}

std::optional<Picture> From(const RankHeader& header) {
    const u32* userId = std::get_if<u32>(&header.extra);
    if (!userId || *userId != Me().GetUserID())
        return std::nullopt;
    // The avatar is the player's own but came without a texture, so head 0 stands in.
    return header.tex ? Picture(header.tex) : BuiltIn(0);
}

}  // namespace OwnHead
