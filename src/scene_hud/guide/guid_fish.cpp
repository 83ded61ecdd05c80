/*
 * Plays a short shooting scene around the node it sits on, using bullets that exist only as local
 * nodes. The first frame aims the player's launcher at CloneFishPos and starts the Firing routine,
 * so that position must be set before then. Firing adds shots to mBullet while OnUpdate moves and
 * lands them; BulletCount and mBullet together tell OnUpdate when to call Die.
 */
#include "scene_hud/guide/guid_fish.h"

#include "base/containers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "engine/animation/animator.h"
#include "engine/resources/prefab.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

constexpr f32 ShotSpacing = 0.2f;
constexpr f32 FlightTime = 0.3f;
constexpr f32 Linger = 2;
// The state of a fish's animator that plays its death.
constexpr std::string_view DeadHashName = "Dead";

SceneLockedUI* Marker() {
    const Ref<SceneLogicUI> ui = SceneLogicUI::Instance;
    return ui ? &ui->LockedFishUI() : nullptr;
}

}  // namespace

void GUIDFish::OnFirstFrame() {
    BulletCount = FishConfig::Instance().m_GUIDConfig.BulletCount;
    if (ScenePlayer* me = SceneRuntime::SceneLogic() ? SceneRuntime::PlayerMgr().MySelf() : nullptr) {
        me->Launcher.ClickInputPosition = CloneFishPos;
        me->Launcher.UpdateAngle(CloneFishPos);
        Angle = me->Launcher.GetAngle();
    }
    if (SceneLockedUI* marker = Marker())
        marker->SetActive(true);
    Routines::Start(this, Firing());
}

Routine GUIDFish::Firing() {
    // The count drops after Shoot has returned, so it cannot reach 0 before the last shot is in
    // mBullet. Otherwise OnUpdate could find both empty and let the fish die early. A shot that
    // Shoot could not make still counts, so the scene comes to its end anyway.
    for (; BulletCount > 0; --BulletCount) {
        co_await Seconds(ShotSpacing);
        // The scene may have gone during the wait, and Shoot relies on its managers.
        if (!SceneRuntime::SceneLogic())
            co_return;
        Shoot();
    }
}

void GUIDFish::Shoot() {
    ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf();
    if (!me)
        return;
    const u8 type = me->Launcher.LauncherType();
    const LauncherData* data = At(LauncherSetting::LauncherDataList, type);
    const auto* look = At(SceneRuntime::BulletMgr().BulletObj, type);
    if (!data || !look || !*look)
        return;
    const Muzzle muzzle = SceneRuntime::GetBulletPosAndDir(SceneRuntime::MyClientSeat(), Utility::FloatToShort(Angle));
    const Ref<Node> bullet = (*look)->Instantiate();
    bullet->SetAngle(Angle);
    bullet->SetPosition(muzzle.Pos);
    bullet->SetActive(true);
    mBullet.push_back({bullet, muzzle.Pos, muzzle.Dir, FlightTime, data});
    me->Launcher.LauncherBullet(true);
    GlobalAudioMgr::Instance().PlayOrdianryMusic(Audio::OrdianryMusic::m_Shot_1);
}

void GUIDFish::OnUpdate(f32 delta) {
    if (!SceneRuntime::SceneLogic())
        return;
    if (SceneLockedUI* marker = Marker(); marker && !m_Dead)
        marker->SetGUIDPosition(CloneFishPos);
    // A landing shot leaves the list that is being walked.
    for (size_t i = 0; i < mBullet.size();) {
        GUIDBullet& shot = mBullet[i];
        // There is no hit test: a shot lands when its time runs out, wherever it is by then. At
        // Speed 10 along a unit direction that is about 3 units from the muzzle.
        shot.m_Pos += shot.m_Dir * delta * shot.m_LauncherData->Speed;
        shot.m_Time -= delta;
        if (shot.bullet)
            shot.bullet->SetPosition(shot.m_Pos);
        if (shot.m_Time > 0) {
            ++i;
            continue;
        }
        // Land comes before the erase because shot refers to the element being removed. The index
        // stays put, as the next shot slides into this place.
        Land(shot);
        mBullet.erase(mBullet.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (BulletCount == 0 && mBullet.empty() && !m_Dead)
        Die();
}

void GUIDFish::Land(const GUIDBullet& shot) {
    // The first landing already hides the marker, while later shots may still be flying.
    if (SceneLockedUI* marker = Marker())
        marker->SetActive(false);
    if (shot.bullet)
        shot.bullet->Destroy();
    const auto* net = At(SceneRuntime::BulletMgr().BulletHitObj, shot.m_LauncherData->ID);
    if (net && *net) {
        const Ref<Node> hit = (*net)->Instantiate();
        hit->SetPosition(shot.m_Pos);
        hit->SetActive(true);
        hit->DestroyAfter(Linger);
    }
}

void GUIDFish::Die() {
    // The node lingers for 2 seconds after this, and without the flag OnUpdate would call Die
    // again on each frame of them.
    m_Dead = true;
    SkillBar::IsGUIDFishDead = true;
    if (const Ref<Animator> body = GetNode().GetInChildren<Animator>())
        body->SetBool(DeadHashName, true);
    SceneRuntime::HandleClickEvent = false;
    GetNode().DestroyAfter(Linger);
}

// Bullets are instantiated on their own, not under this node, so shots in flight have to be
// destroyed here when the fish goes early.
void GUIDFish::OnDestroy() {
    for (const GUIDBullet& shot : mBullet)
        if (shot.bullet)
            shot.bullet->Destroy();
    mBullet.clear();
}
