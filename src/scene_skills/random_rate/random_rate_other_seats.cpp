/*
 * Shows another player's box game at their cannon in two steps, without an open window.
 * SetOhterPlayerInfo loads the box prefab and gives a node made from it to the launcher;
 * ShowOhterPlayerResult later passes the rate, gold and items to the same launcher.
 */
#include "base/numbers.h"
#include "core/resources/resources_manager.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/random_rate/random_rate.h"

// Of another player's box game only a box at their cannon is seen, and then the multiplier that they opened.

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
        // Both tests wait for the prefab: a failed load gives no box, and the launcher may have
        // changed during the load.
        if (box && player->Launcher.Box().RandomBoxOpen())
            player->Launcher.Box().ShowRandomRate(MakeBox(*box, pos), BossFallDownType::DragonGhost);
    };
    ResourcesManager::Instance().AddDownload(BoxPath, {player.Get(), attach});
}

void RandomRate::ShowOhterPlayerResult(const CL_OpenRandomRateFinish& result) {
    const std::optional<ClientSeatId> seat = SceneRuntime::ServerToClientSeat(result.Seat);
    // Drops a seat that has no place at this table, and the player's own, whose game has its
    // window.
    if (!seat || *seat == SceneRuntime::MyClientSeat())
        return;
    if (ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(*seat))
        player->Launcher.Box().ShowOpenResult(result.Rate, Saturate<i32>(result.SurplusGold), result.Items);
}
