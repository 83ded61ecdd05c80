// The one component through which the engine's calls enter the game. It holds the start-up order and the three
// clocks: every frame, every 1/6 s and every 1/24 s.
#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

class RootBehaviour final : public Component {
public:
    static inline Ref<RootBehaviour> Instance;

    // Called once, when the splash has ended.
    void InitGame();

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void GlobalInit();
    void MeasureDelta();
    void RunSlowClocks(f32 delta);

    u32 m_FrameTick = 0;
    DateTime m_LastTick;
    f32 InvTime_6 = 0;
    f32 InvTime_24 = 0;
    bool m_bPause = false;
    bool m_bFocus = true;
};
