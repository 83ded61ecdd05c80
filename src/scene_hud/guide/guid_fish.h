// The guide's demo fish: put on a copy of a fish that a step shows in the sea, it turns the player's cannon to it,
// fires a few shots that only the eye sees (the server hears of none), and lets the fish die when the last one lands.
#pragma once

#include <vector>

#include "base/vector_math.h"
#include "engine/routine.h"
#include "engine/scene/component.h"

struct LauncherData;

class GUIDFish final : public Component {
public:
    // The fish that the guide shows.
    static inline Ref<Node> CloneFish;
    // Where it is on the screen, in pixels.
    Vec2 CloneFishPos{0};

private:
    struct GUIDBullet {
        Ref<Node> bullet;
        Vec3 m_Pos;
        Vec3 m_Dir;
        f32 m_Time = 0;
        const LauncherData* m_LauncherData = nullptr;
    };

    void OnFirstFrame() override;
    void OnUpdate(f32 delta) override;
    void OnDestroy() override;
    Routine Firing();
    void Shoot();
    void Land(const GUIDBullet& shot);
    void Die();

    u8 BulletCount = 0;
    f32 Angle = 0;
    bool m_Dead = false;
    std::vector<GUIDBullet> mBullet;
};
