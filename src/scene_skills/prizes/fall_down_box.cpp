/*
 * Creates the lucky box and brings the player's own to their cannon before the wheels start.
 * StartShowLackBox is awaited by Play and returns once a reward is queued or its patience runs
 * out.
 */
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/prizes/fall_down.h"
#include "ui/tweens/tween.h"

// The lucky box: the player's pops out of the boss and flies to their cannon; another player's only sits at theirs.
namespace {

constexpr f32 PatienceForPrize = 10;

}  // namespace

Ref<Node> FallDown::MakeLuckBox(Vec3 place) {
    const Ref<Node> box = Instantiate(FallDown::LuckBox, SceneObjMgr::Instance().UIPanelTransform());
    if (box)
        box->SetWorldPosition(Vec3(Vec2(place), 0));
    return box;
}

void FallDown::ShowOhterPlayerBox(ClientSeatId seat, Vec3 place) {
    // The seat may be empty by now, and the box is made only if its launcher reports
    // RandomBoxOpen.
    ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat);
    if (player && player->Launcher.Box().RandomBoxOpen())
        player->Launcher.Box().ShowRandomRate(MakeLuckBox(place), BossFallDownType::VIPCrystal);
}

Routine FallDown::StartShowLackBox() {
    co_await Seconds(3);
    if (const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf(); me && mLuckBox) {
        CLineMove flight(mLuckBox->WorldPosition(), Vec3(me->Launcher.LauncherPos(), 0), 0, 0.5f);
        mLuckBox->Get<ScaleTween>()->Restart();
        while (!flight.IsEnd()) {
            co_await NextFrame();
            mLuckBox->SetWorldPosition(flight.Update(SceneMain::Delta()));
        }
    }
    co_await Seconds(1);
    // A reward that came early ends the wait at once. After ten seconds the queue may still be
    // empty, which Play has to handle.
    for (f32 waited = 0; Result_RewardID.empty() && waited < PatienceForPrize; waited += SceneMain::Delta())
        co_await NextFrame();
}
