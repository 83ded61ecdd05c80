// A row of the friend system that shows a player's head on its own node, usually a copy of a template, and goes with
// that node. The friends', the requests' and the found players' rows are such rows.
#pragma once

#include "core/windows/base_wnd.h"
#include "engine/render/picture.h"
#include "player/avatars/header_manager.h"

class Sprite;

class PlayerRow : public BaseWnd {
public:
    void ShutDown();

    Ref<Sprite> m_FaceTexture;

protected:
    // A built-in head at once; another is asked for under `target` and shown if it is already held.
    void ShowHead(u32 playerId, u32 faceId, HeaderOptType target, HeaderExtra extra);
    // Null stands for an avatar that could not be had: the first built-in head.
    void ShowHeadPicture(const Picture& tex);
    void ResetRowScale();
};
