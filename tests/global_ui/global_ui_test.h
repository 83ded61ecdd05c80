// What the tests and the pictures of the global windows share.
#pragma once

#include "base/format.h"
#include "global_ui/global_windows.h"
#include "platform/appliction_callback.h"
#include "tests/rig/logon.h"

// Returned by reference, so a test can replace the whole profile by assignment.
inline CurrentLoginAccountPersonalInfo& WebProfile() {
    return ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
}

// The notice tests pass a param of 3 to reach the boss channel; any text gets the same colour.
inline void Broadcast(std::string text, u8 rolls = 1, u32 param = 0) {
    GlobalHallUIMgr::ShowSystemNotice({std::move(text), 0xFFF3B0, rolls}, param);
}

class GlobalUiTest : public testing::Test {
protected:
    GlobalUiTest() { LogOnAsGuest(game); }

    Game game;
};
