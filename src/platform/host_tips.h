// How the receiver of the host's messages talks to the player.
#pragma once

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"

namespace HostTips {

// An empty text, such as a message that the host left out, shows nothing.
inline void Show(std::string_view text, f32 seconds) {
    if (!text.empty())
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, seconds);
}

inline void ShowKey(std::string_view key, f32 seconds) {
    Show(StringTable::GetString(key), seconds);
}

inline void CloseWaitBox() {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
}

}  // namespace HostTips
