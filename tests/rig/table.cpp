#include "tests/rig/table.h"

#include "base/not_built_yet.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "net/net_services.h"
#include "net/protocol/commands/table.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "tests/rig/logon.h"

namespace {

// Long enough for the line and for the client's slowest clock.
constexpr f32 DeliveryTime = 0.2f;

// Does with the answer to a join what the hall will.
class Usher final : public ICmdHandler {
public:
    bool CanProcessCmd() override { return true; }
    void StateChanged(NetState) override {}
    bool Handle(const NetCmdPack& pack) override {
        const auto* reply = pack.cmd->TryAs<LC_Cmd_JoinTableResult>();
        if (!reply || !reply->Result)
            return false;
        NetServices::Instance().SetCmdHandler(nullptr);
        GlobalLoading::ShowLoading();
        LogicManager::Instance().Forward(JoinRoomData{1, reply->bTableTypeID, reply->SeatID, reply->LauncherType,
                                                      reply->BackgroundImage, reply->RateIndex, reply->Energy,
                                                      reply->TableID, reply->RoomType});
        return true;
    }
};

sandbox::Table& PlayersTable(Game& game) {
    if (sandbox::Table* table = game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player()))
        return *table;
    throw std::runtime_error("the player is not at a table");
}

}  // namespace

sandbox::Table& SitAtTable(Game& game, const Seating& seating) {
    if (LogicManager::Instance().ActiveLogicType() != LogicType::LOGIC_HALL)
        LogOnAsGuest(game);
    sandbox::TableControls& controls = game.Server().Get<sandbox::Tables>().Controls;
    controls.Bots = seating.Bots;
    controls.Spawning = seating.Spawning;
    controls.NextSeat = seating.Seat;

    NotBuiltYet("HallLogic");  // It takes the answer itself.
    Usher usher;
    NetServices::Instance().SetCmdHandler(&usher);

    CL_Cmd_JoinTable request;
    request.bTableType = seating.Room;
    NetServices::Instance().Send(request);
    game.RunUntil([] { return LogicManager::Instance().IsPlaying() && !GlobalLoading::IsUp(); }, "the table");
    return PlayersTable(game);
}

void LeaveTable(Game& game) {
    SceneRuntime::SceneLogic()->BackToHall();
    RunUntilLoggedOn(game);
}

void Push(Game& game, const NetCmdBase& command) {
    game.Server().Send(game.Server().Player(), command);
    game.RunFor(DeliveryTime);
}

u16 PlaceFish(Game& game, u8 fishType) {
    const u16 id = PlayersTable(game).PlaceFish(fishType).Id();
    game.RunUntil([id] { return SceneRuntime::FishMgr().FindFishByID(id) != nullptr; }, "the placed fish");
    return id;
}
