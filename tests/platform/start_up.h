// What the tests of the platform share: waiting for the start-up, and reading what it tells the player.
#pragma once

#include "config/server_setting.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/init_logic.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "sandbox/sandbox.h"
#include "tests/rig/game.h"
#include "tests/support/expected_errors.h"

inline void RunUntilStarted(Game& game) {
    game.RunUntil([] { return ServerSetting::isLoad && InitLogic::IsCompletion() && !GlobalLoading::IsUp(); },
                  "the end of the start-up");
}

inline std::string ShownTip() {
    return GlobalHallUIMgr::Instance().SysTipsUI().ShownTip();
}

inline const std::string& TextOf(std::string_view key) {
    return StringTable::GetString(key);
}
