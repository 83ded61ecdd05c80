/*
 * Drives a cannon's model: its angle, the attack animation of its parts, and the ball that reloads
 * in the muzzle. PlayAnimation hides the ball and starts the attack, and Update then brings the
 * ball back and ends the attack when its time is up. Without a model the methods do nothing, or
 * return zero.
 */
#include "scene/cannon/gun_barrel.h"

#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/scene_obj_mgr.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "scene/cannon/launcher_component.h"

namespace {

// After a shot the next ball waits, appears this far down the barrel, and slides up.
constexpr f32 ReloadDelay = 0.1f;
constexpr f32 ReloadDepth = 20;
constexpr f32 ReloadSpeed = 150;

}  // namespace

REGISTER_SCRIPT(LauncherComponent);

void GunBarrel::Init(Ref<Node> model, u8 type) {
    // Destroys the former model and clears every field, so no animators or timers carry over to
    // the new one.
    ShutDown();
    if (!model)
        return;
    m_HandleObj = model;
    if (const LauncherData* data = At(LauncherSetting::LauncherDataList, type))
        m_AnimInterval = data->Interval * 0.5f;
    mFireEffect = model->TryFind<ParticleEmitter>("fire/ef");

    const Ref<LauncherComponent> description = model->Find<LauncherComponent>("");
    if (!description)
        return;
    for (i32 i = 0; i < description->m_ComponentCount; ++i) {
        const Ref<Node> part = model->Child(i);
        if (const Ref<Node> moving = part ? part->TryChild(0) : nullptr)
            m_AnimatorList.push_back(moving->Get<Animator>());
    }
    // The parts are the first children, and the ball is found by its place after them: with two
    // parts, at 0 and 1, it is child 4.
    if (description->m_MuzzleEft)
        m_MuzzleEft = model->Child(description->m_ComponentCount + 2);
    StopAnimation();
}

void GunBarrel::ShutDown() {
    if (m_HandleObj)
        m_HandleObj->Destroy();
    *this = {};
}

void GunBarrel::Update(f32 delta) {
    Reload(delta);
    m_AnimTimes += delta;
    if (m_IsPlayAnim && m_AnimTimes >= m_AnimInterval)
        StopAnimation();
}

void GunBarrel::Reload(f32 delta) {
    if (!m_MuzzleEft)
        return;
    if (m_IsPlayAnim && !m_Sliding) {
        m_ReloadDelay += delta;
        if (m_ReloadDelay >= ReloadDelay) {
            m_ReloadDelay = 0;
            m_Sliding = true;
            m_MuzzleEft->SetPosition({0, -ReloadDepth, 0});
            ShowActive(true);
        }
    }
    if (m_Sliding) {
        // Stops exactly at 0. From -20, a step of 0.05 seconds moves it 7.5 up to -12.5. The slide
        // goes on even if the attack ends first.
        const f32 y = std::min(m_MuzzleEft->Position().y + delta * ReloadSpeed, 0.0f);
        m_MuzzleEft->SetPosition({0, y, 0});
        m_Sliding = y < 0;
    }
}

void GunBarrel::UpdateAngle(f32 degrees) {
    if (m_HandleObj)
        m_HandleObj->SetAngle(degrees);
}

void GunBarrel::PlayAnimation() {
    // A shot during an attack restarts its time, so quick fire prolongs it.
    m_AnimTimes = 0;
    SetAttacking(true);
}

void GunBarrel::StopAnimation() {
    SetAttacking(false);
}

void GunBarrel::SetAttacking(bool attacking) {
    m_IsPlayAnim = attacking;
    ShowActive(!attacking);
    for (const Ref<Animator>& animator : m_AnimatorList) {
        if (animator)
            animator->SetBool("Attack", attacking);
    }
}

void GunBarrel::PlayFireEffect() {
    if (mFireEffect)
        mFireEffect->Play();
}

void GunBarrel::ShowActive(bool active) {
    if (m_MuzzleEft)
        m_MuzzleEft->SetActive(active);
}

Vec2 GunBarrel::GunPivot() const {
    if (!m_HandleObj)
        return Vec2(0);
    return SceneObjMgr::Instance().UICamera()->WorldToScreen(m_HandleObj->WorldPosition());
}
