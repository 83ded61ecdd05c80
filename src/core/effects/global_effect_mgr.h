// Keeps the timed effects of the whole client and advances them on the 1/24 s tick. Every change of logic, and the end
// of a table, destroys them all.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "core/effects/global_effect_data.h"

class Prefab;

class GlobalEffectMgr : public Singleton<GlobalEffectMgr> {
public:
    // A start-up step: loads the reward effects.
    bool Init();
    // The bursts for gold, diamonds and medals, in that order and in UI units.
    const std::array<std::shared_ptr<Prefab>, 3>& UIGoldEffect() const { return m_UIGoldEffect; }

    // Keep what this returns to watch the effect's time or to end it early.
    std::shared_ptr<GlobalEffectData> AddEffect(GlobalEffectData effect);
    void Update(f32 delta);
    void Clear();

    // Puts an effect where its host is. Once either is gone this does nothing.
    static void UpdateEffectPos(const GlobalEffectData& effect);
    // Draws a node, with its meshes and trails, over the windows.
    static void SetEffectOnUI(Node& effect);
    // The same for only the meshes, or only the trails of particles, in and below a node.
    static void SetMeshRendererOnTopWnd(Node& effect);
    static void SetTrailEffectOnTopWnd(Node& effect);

private:
    std::vector<std::shared_ptr<GlobalEffectData>> m_EffectList;
    std::array<std::shared_ptr<Prefab>, 3> m_UIGoldEffect;
};
