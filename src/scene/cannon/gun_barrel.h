// A cannon's barrel: it turns, recoils and flashes. Its model's first children are the parts that recoil, each with
// an animator on its first child; "fire/ef" is the flash.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class Animator;
class ParticleEmitter;

class GunBarrel {
public:
    // Takes a new model over, for a cannon of that type.
    void Init(Ref<Node> model, u8 type);
    void ShutDown();
    void Update(f32 delta);

    void UpdateAngle(f32 degrees);
    void PlayAnimation();
    void StopAnimation();
    void PlayFireEffect();
    // Shows or hides the ball that some barrels hold in their muzzle.
    void ShowActive(bool active);

    Ref<Node> BaseTransform() const { return m_HandleObj; }
    // Where it turns, on the screen.
    Vec2 GunPivot() const;

private:
    void SetAttacking(bool attacking);
    void Reload(f32 delta);

    Ref<Node> m_HandleObj;
    std::vector<Ref<Animator>> m_AnimatorList;
    Ref<ParticleEmitter> mFireEffect;
    Ref<Node> m_MuzzleEft;
    f32 m_AnimInterval = 0;
    f32 m_AnimTimes = 0;
    f32 m_ReloadDelay = 0;
    bool m_IsPlayAnim = false;
    bool m_Sliding = false;
};
