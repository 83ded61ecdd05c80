/*
 * Puts heads on a row and takes the row's node away. ShowHead sets a picture at once, and
 * ShowHeadPicture can replace it when one arrives later.
 */
#include "social/friends/player_row.h"

#include "core/global_hall_ui_mgr.h"
#include "ui/widgets/sprite.h"

namespace {

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

}  // namespace

void PlayerRow::ShowHead(u32 playerId, u32 faceId, HeaderOptType target, HeaderExtra extra) {
    if (!m_FaceTexture)
        return;
    if (faceId < GlobalHallUIMgr::BuiltInHeads)
        return m_FaceTexture->SetPicture(BuiltInHead(faceId));
    // Head 0 covers the wait, and also clears the former player's picture if the row is reused.
    m_FaceTexture->SetPicture(BuiltInHead(0));
    if (const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(playerId, faceId, target, std::move(extra)))
        m_FaceTexture->SetPicture(Picture(held));
}

void PlayerRow::ShowHeadPicture(const Picture& tex) {
    if (m_FaceTexture)
        m_FaceTexture->SetPicture(tex ? tex : BuiltInHead(0));
}

void PlayerRow::ResetRowScale() {
    if (m_BaseWndObject)
        m_BaseWndObject->SetScale(1);
}

// Emptying the reference makes a second call harmless and stops ResetRowScale from touching the
// destroyed node.
void PlayerRow::ShutDown() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    m_BaseWndObject = {};
}
