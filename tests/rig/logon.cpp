#include "tests/rig/logon.h"

#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"

void LogOnAsGuest(Game& game) {
    game.Tap("MiddleButtons/Tourist");
    RunUntilLoggedOn(game);
}

void RunUntilLoggedOn(Game& game) {
    game.RunUntil([] { return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL; }, "the hall");
    game.RunUntil([] { return !GlobalLoading::IsUp(); }, "the end of the loading view");
}

void LogOff(Game& game) {
    LogicManager::Instance().LogOff();
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the first logon window");
}

void RunUntilKeyShown(Game& game, std::string_view key) {
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString(key)); }, key);
}
