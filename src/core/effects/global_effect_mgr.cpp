/*
 * Keeps the running effects in one list and moves them through their lives. Update adds the
 * frame's time to each, then ends it, lets it follow its host or reveals it once the delay is
 * over. Clear ends them all at once. The remaining helpers lift effects over the windows by
 * changing their draw queue.
 */
#include "core/effects/global_effect_mgr.h"

#include <utility>

#include "base/utility.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/picture_mesh.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"

namespace {

void Reveal(GlobalEffectData& effect) {
    // Placed before it is shown, or it would appear for a moment where it was put while the host
    // has moved on.
    GlobalEffectMgr::UpdateEffectPos(effect);
    effect.Active = true;
    if (effect.EffectObj)
        effect.EffectObj->SetActive(true);
}

void DestroyNode(const GlobalEffectData& effect) {
    if (effect.EffectObj)
        effect.EffectObj->Destroy();
}

template <class Kind>
void LiftOverWindows(Node& effect) {
    // Nodes without a component of this kind keep their draw queue.
    effect.Visit([](Node& node) {
        if (node.Get<Kind>())
            GlobalEffectMgr::SetEffectOnUI(node);
    });
}

}  // namespace

bool GlobalEffectMgr::Init() {
    const auto load = [](const std::string& name) {
        return Resources::Load<Prefab>("ExtraRes/Effect/Prefabs/UIGoldEffect/" + name);
    };
    m_UIGoldEffect = {load("UIEfGlodLight"), load("UIEfDiamond"), load("UIEfMedal")};
    return true;
}

std::shared_ptr<GlobalEffectData> GlobalEffectMgr::AddEffect(GlobalEffectData effect) {
    // The list and the caller share the effect, so setting Life to 0 through the returned pointer
    // reaches Update.
    return m_EffectList.emplace_back(std::make_shared<GlobalEffectData>(std::move(effect)));
}

// Showing or destroying a node runs its scripts, which may add effects: hence the index and the copied pointer.
void GlobalEffectMgr::Update(f32 delta) {
    for (size_t i = 0; i < m_EffectList.size();) {
        const auto effect = m_EffectList[i];
        effect->Time += delta;
        // With Delay 1 and Life 2 an effect appears at 1 and ends at 3. The end is tested first,
        // so one long frame can finish an effect that was never shown.
        if (effect->IsEnd()) {
            // Out of the list before its node is destroyed, so scripts run by that no longer meet
            // it there. The index stays, as the place may hold another effect now.
            Utility::ListRemoveAt(m_EffectList, i);
            DestroyNode(*effect);
            continue;
        }
        if (effect->Active)
            UpdateEffectPos(*effect);
        else if (effect->Time >= effect->Delay)
            Reveal(*effect);
        ++i;
    }
}

void GlobalEffectMgr::Clear() {
    // The list is emptied first, so an effect added by a script during the destruction lands in
    // the new list and lives on.
    for (const auto& effect : std::exchange(m_EffectList, {}))
        DestroyNode(*effect);
}

void GlobalEffectMgr::UpdateEffectPos(const GlobalEffectData& effect) {
    const IGlobalEffect* host = effect.EffectHost.Get();
    // Once its host is gone, an effect stays at its last place until its time is over.
    if (!host || !effect.EffectObj)
        return;
    const Vec3 position = effect.PosConvert ? effect.PosConvert(host->Position()) : host->Position();
    effect.EffectObj->SetWorldPosition(position + effect.Offset);
}

void GlobalEffectMgr::SetEffectOnUI(Node& effect) {
    SetDrawQueue(effect, DrawQueue::AboveUi);
}

void GlobalEffectMgr::SetMeshRendererOnTopWnd(Node& effect) {
    LiftOverWindows<PictureMesh>(effect);
}

void GlobalEffectMgr::SetTrailEffectOnTopWnd(Node& effect) {
    LiftOverWindows<ParticleEmitter>(effect);
}
