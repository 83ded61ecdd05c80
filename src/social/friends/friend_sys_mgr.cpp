/*
 * Keeps one run-wide FriendRuntime that shares ownership of the manager; the manager's ShutDown
 * destroys its window and then drops that runtime, and without a window does neither.
 */
#include "social/friends/friend_sys_mgr.h"

void FriendSysMgr::ShutDown() {
    if (m_BaseWndObject) {
        m_BaseWndObject->Destroy();
        m_BaseWndObject = {};
        // Kept last: this can release the last reference to this very manager, so no member may be
        // touched after it.
        FriendRuntime::Shutdown();
    }
}

void FriendRuntime::Init(std::shared_ptr<::FriendSysMgr> manager) {
    Instance = std::make_unique<FriendRuntime>();
    Instance->FriendSys = std::move(manager);
}

std::shared_ptr<::FriendSysMgr> FriendRuntime::FriendSysMgr() {
    return Instance ? Instance->FriendSys : nullptr;
}

void FriendRuntime::Shutdown() {
    Instance.reset();
}
