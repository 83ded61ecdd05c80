// What the tests and the pictures of the global windows share.
#pragma once

#include "base/format.h"
#include "core/logic/init_logic.h"
#include "core/overlay/global_loading.h"
#include "global_ui/global_windows.h"
#include "platform/appliction_callback.h"
#include "tests/rig/game.h"

// Until the documents and the global windows are loaded, and the loading view has gone.
inline void RunUntilStarted(Game& game) {
    game.RunUntil([] { return GlobalWindows::Instance().Head.Obj && InitLogic::IsCompletion(); }, "the start-up");
    game.RunFor(1);
    GlobalLoading::CloseLoading();
    game.RunUntil([] { return !GlobalLoading::IsUp(); }, "the end of the loading");
}

inline CurrentLoginAccountPersonalInfo& WebProfile() {
    return ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
}

inline void Broadcast(std::string text, u8 rolls = 1, u32 param = 0) {
    GlobalHallUIMgr::ShowSystemNotice({std::move(text), 0xFFF3B0, rolls}, param);
}

class GlobalUiTest : public testing::Test {
protected:
    GlobalUiTest() { RunUntilStarted(game); }

    Game game;
};
