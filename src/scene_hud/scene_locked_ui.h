// The marker on the fish that the player's cannon is locked on: by the lock or the accelerate skill, or else by a
// single bullet. It is made when it is first needed.
#pragma once

#include "base/vector_math.h"
#include "core/windows/base_wnd.h"

class SceneLockedUI final : public BaseWnd {
public:
    // Also ends a bullet's lock, and switches the cannon's lock effect off.
    void SetActive(bool state);
    void SetGUIDPosition(Vec2 screen);
    // The fish that one of the player's bullets has locked; 0 for none.
    u16 pUIFishLockID() const { return mUIFishLockID; }
    void SetUIFishLockID(u16 fishId);

    void UpdateLockedUI();
    void DestoryUI() { CloseWindow(); }
    void ShutDown() { DestoryUI(); }

private:
    void Init();
    static Vec3 FishScreenToUIPos();
    void ShowLock(bool locked);

    u16 mUIFishLockID = 0;
    bool mPaoLock = false;
};
