/*
 * Builds box nodes on the table's UI panel and moves them or hands them over. In the player's own
 * game the window keeps the node in mBox, FlyBoxToCannon moves it frame by frame and DestroyBox
 * removes it. For another seat the node goes to that player's launcher, which is later given the
 * result as well.
 */
#include "base/numbers.h"
#include "core/resources/resources_manager.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/random_rate/random_rate.h"
#include "ui/tweens/tween.h"

// The box of a box game: the player's flies to their cannon before the boxes are offered; of another player's game only
// a box at their cannon is seen, and then the multiplier that they opened.

Ref<Node> RandomRate::MakeBox(const Prefab& prefab, Vec2 pos) {
    const Ref<Node> box = prefab.Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    box->SetScale(0.5f);
    box->SetPosition({pos, 0});
    return box;
}

void RandomRate::SetOhterPlayerInfo(ClientSeatId clientSeat, Vec2 pos) {
    const Ref<ScenePlayer> player = SceneRuntime::PlayerMgr().GetPlayer(clientSeat);
    if (!player)
        return;
    const auto attach = [player, pos](std::shared_ptr<Prefab> box) {
        // Asked when the prefab arrives and not when it is requested, since the load may take a
        // while.
        if (box && player->Launcher.Box().RandomBoxOpen())
            player->Launcher.Box().ShowRandomRate(MakeBox(*box, pos), BossFallDownType::DragonGhost);
    };
    ResourcesManager::Instance().AddDownload(BoxPath, {player.Get(), attach});
}

void RandomRate::ShowOhterPlayerResult(const CL_OpenRandomRateFinish& result) {
    const std::optional<ClientSeatId> seat = SceneRuntime::ServerToClientSeat(result.Seat);
    // The player's own game is shown by the window, so a result for their seat is passed over.
    if (!seat || *seat == SceneRuntime::MyClientSeat())
        return;
    if (ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(*seat))
        player->Launcher.Box().ShowOpenResult(result.Rate, Saturate<i32>(result.SurplusGold), result.Items);
}

Routine RandomRate::FlyBoxToCannon() {
    const ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(mClientSeat);
    if (player && mBox) {
        // The target is read once, before the first wait; `player` is not touched after that.
        CLineMove flight(mBox->WorldPosition(), {player->Launcher.LauncherPos(), 0}, 0, 0.5f);
        mBox->Find<ScaleTween>("")->Restart();
        // mBox is tested again after each frame, as the node may be destroyed while the routine
        // waits.
        while (mBox && !flight.IsEnd()) {
            mBox->SetWorldPosition(flight.Update(SceneMain::Delta()));
            co_await NextFrame();
        }
    }
}

void RandomRate::DestroyBox() {
    if (mBox)
        mBox->Destroy();
}
