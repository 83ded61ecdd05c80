/*
 * Loads the cannons' effect prefabs once and makes a node from them for each play. Short effects
 * go to GlobalEffectMgr with a lifetime, while the two glows of a full gauge are held here until
 * they are stopped or replaced. Init must run first: until then the prefabs are null and a play
 * shows nothing.
 */
#include "scene/cannon/launcher_effect_mgr.h"

#include "base/containers.h"
#include "base/format.h"
#include "core/effects/global_effect_mgr.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_runtime.h"

namespace {

constexpr f32 ChangeSeconds = 0.5f;
constexpr f32 LaserSeconds = 1.3f;
// Its laser is a blizzard in the sea, not a beam on the barrel.
constexpr u8 FreezingCannon = 3;

std::shared_ptr<Prefab> Load(std::string_view name, u8 type = 0) {
    return Resources::Load<Prefab>("SceneRes/Prefab/Effect/Launcher/" + Format(name, type));
}

// Gives null for a missing prefab, which PlayFor and Stop both pass over. The place is set in
// world space after parenting, so a turned or moved parent doesn't shift it.
Ref<Node> MakeOverUi(const std::shared_ptr<Prefab>& effect, const Ref<Node>& parent, Vec2 pos) {
    if (!effect)
        return nullptr;
    const Ref<Node> node = effect->Instantiate(parent);
    node->SetWorldPosition(Vec3(pos, 0));
    GlobalEffectMgr::SetEffectOnUI(*node);
    return node;
}

void PlayFor(const Ref<Node>& effect, f32 seconds) {
    if (effect)
        GlobalEffectMgr::Instance().AddEffect({effect, 0, seconds});
}

void Stop(const Ref<Node>& effect) {
    if (effect)
        effect->Destroy();
}

}  // namespace

void LauncherEffectMgr::Init() {
    for (u8 type = 0; type < ConstValue::MAX_LAUNCHER_NUM; ++type) {
        m_SkillLiveObj[type] = Load("Skill/Live/LauncherSkillLive{0}", type);
        m_SkillMuzzleObj[type] = Load("Skill/Muzzle/LauncherSkillMuzzle{0}", type);
        m_SkillLaserOjb[type] = Load("Skill/Main/LauncherSkillMain{0}", type);
    }
    m_ChangeEftObj = Load("Change/LauncherChange");
    m_SkillActiveObj = Load("Skill/Active/LauncherSkillActive0");
}

void LauncherEffectMgr::PlayChangeLauncherEft(Vec2 pos) {
    PlayFor(MakeOverUi(m_ChangeEftObj, SceneObjMgr::Instance().UIPanelTransform(), pos), ChangeSeconds);
}

// The muzzle is a point among the bullets, so it is converted to the UI's world before the effect
// is placed.
void LauncherEffectMgr::PlayXPSkillMuzzleEft(Ref<Node> parent, u8 type, Vec3 muzzle, f32 life) {
    PlayFor(MakeOverUi(AtOr(m_SkillMuzzleObj, type), parent, SceneRuntime::WorldToUI(muzzle)), life);
}

void LauncherEffectMgr::PlayLaserEft(Ref<Node> parent, u8 type, ClientSeatId seat, const Muzzle& muzzle, f32 angle) {
    const auto effect = AtOr(m_SkillLaserOjb, type);
    if (!effect)
        return;
    // A beam hangs on the barrel and moves with it; the blizzard has no parent and so must be
    // placed and turned by hand.
    const Ref<Node> laser = effect->Instantiate(type == FreezingCannon ? nullptr : parent);
    if (type == FreezingCannon) {
        // Five units back from the muzzle against the direction of fire, and 2 further along z. A
        // top seat faces the other way: an angle of 30 becomes 150.
        laser->SetPosition(muzzle.Pos + Vec3(Vec2(muzzle.Dir) * -5.0f, 2));
        laser->SetAngle(IsTopRow(seat) ? 180 - angle : angle);
    }
    PlayFor(laser, LaserSeconds);
}

void LauncherEffectMgr::PlayXPSKillActiveEft(Ref<Node> parent, Vec2 pos) {
    // The member holds one glow, so without this the earlier one would lose its handle and stay on
    // the screen.
    StopXPSkillActiveEft();
    m_SkillActiveEft = MakeOverUi(m_SkillActiveObj, parent, pos);
}

void LauncherEffectMgr::PlayXPSkillLiveEft(Ref<Node> parent, u8 type, Vec2 pos) {
    StopXPSKillLiveEft();
    m_SkillLiveEft = MakeOverUi(AtOr(m_SkillLiveObj, type), parent, pos);
}

void LauncherEffectMgr::StopXPSkillActiveEft() {
    Stop(m_SkillActiveEft);
}

void LauncherEffectMgr::StopXPSKillLiveEft() {
    Stop(m_SkillLiveEft);
}
