// The friend system's holder of the window it shows, and the run's one holder of it. Nothing gives it a window yet,
// so shutting it down is empty.
#pragma once

#include <memory>

#include "core/windows/base_wnd.h"

enum class WndType : u8 { Friend_Wnd = 0, Emanil_Wnd = 1, SendMsg_Wnd = 2, Search_Wnd = 3 };

class FriendSysMgr final : public BaseWnd {
public:
    void ShutDown();
    void ShowSendMsgWndUI() {}

    WndType m_ShowWndType = WndType::Friend_Wnd;
};

class FriendRuntime {
public:
    static void Init(std::shared_ptr<::FriendSysMgr> manager);
    static std::shared_ptr<::FriendSysMgr> FriendSysMgr();
    static void Shutdown();

    std::shared_ptr<::FriendSysMgr> FriendSys;

private:
    static inline std::unique_ptr<FriendRuntime> Instance;
};
