#include "tests/rig/logon.h"

#include "base/not_built_yet.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "logon/global_logon.h"
#include "net/net_services.h"

namespace {

// Does for the line what the hall will: it lets commands through to the player model, and reconnects.
class BareHall final : public ICmdHandler {
public:
    void Enter() {
        NotBuiltYet("HallLogic");
        NetServices::Instance().SetCmdHandler(this);
        GlobalLoading::CloseLoading();
    }

    bool CanProcessCmd() override { return true; }
    bool Handle(const NetCmdPack&) override { return false; }
    void StateChanged(NetState state) override {
        if (state == NetState::NET_DISCONNECT)
            GlobalLogon::Instance().ReconnectServer();
    }
};

}  // namespace

void LogOnAsGuest(Game& game) {
    game.Tap("MiddleButtons/Tourist");
    RunUntilLoggedOn(game);
}

void RunUntilLoggedOn(Game& game) {
    game.RunUntil([] { return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL; }, "the hall");
    if (static BareHall hall; !NetServices::Instance().CmdHandler())
        hall.Enter();
    game.RunUntil([] { return !GlobalLoading::IsUp(); }, "the end of the loading view");
}

void LogOff(Game& game) {
    LogicManager::Instance().LogOff();
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the first logon window");
}

void RunUntilKeyShown(Game& game, std::string_view key) {
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString(key)); }, key);
}
