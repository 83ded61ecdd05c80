/*
 * Brings the client to a fishing table and acts on it there, pairing requests with waits until the
 * client has caught up. SitAtTable sets the sandbox's controls, sends the join and leaves the
 * waiting to RunUntilSeated, which returns the sandbox's own table. PlaceFish needs a player who
 * is already seated, since it looks that table up and throws if there is none.
 */
#include "tests/rig/table.h"

#include "base/format.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "hall/table_types.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "tests/rig/logon.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"

namespace {

// Long enough for the line and for the client's slowest clock.
constexpr f32 DeliveryTime = 0.2f;

sandbox::Table& PlayersTable(Game& game) {
    if (sandbox::Table* table = game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player()))
        return *table;
    throw std::runtime_error("the player is not at a table");
}

}  // namespace

sandbox::Table& SitAtTable(Game& game, const Seating& seating) {
    if (LogicManager::Instance().ActiveLogicType() != LogicType::LOGIC_HALL)
        LogOnAsGuest(game);
    // Set before the join goes out, so that they are in place when the sandbox handles it.
    sandbox::TableControls& controls = game.Server().Get<sandbox::Tables>().Controls;
    controls.Bots = seating.Bots;
    controls.Spawning = seating.Spawning;
    controls.NextSeat = seating.Seat;

    SendJoinAnyTable(seating.Room);
    return RunUntilSeated(game);
}

sandbox::Table& RunUntilSeated(Game& game) {
    game.RunUntil([] { return LogicManager::Instance().IsPlaying() && !GlobalLoading::IsUp(); }, "the table");
    return PlayersTable(game);
}

void LeaveTable(Game& game) {
    SceneRuntime::SceneLogic()->BackToHall();
    RunUntilLoggedOn(game);
}

void Push(Game& game, const NetCmdBase& command) {
    game.Server().Send(game.Server().Player(), command);
    // The command can be of any kind, so there is no one sign on the client to wait for, only a
    // fixed time.
    game.RunFor(DeliveryTime);
}

void TapTheSea(Game& game, Vec2 units) {
    const Vec2 point = UiRoot::Instance->LocalToScreen(UiRoot::Instance->GetNode(), units);
    if (const Ref<Node> control = Pointer::HitTest(point))
        throw std::runtime_error(
            Format("a tap on the sea at ({0}, {1}) would press {2}", units.x, units.y, control->Path()));
    game.TapAt(point);
}

u16 PlaceFish(Game& game, u8 fishType) {
    const u16 id = PlayersTable(game).PlaceFish(fishType).Id();
    // The sandbox has the fish as soon as it is placed; the client finds it by the same id only
    // after the news has arrived.
    game.RunUntil([id] { return SceneRuntime::FishMgr().FindFishByID(id) != nullptr; }, "the placed fish");
    return id;
}
