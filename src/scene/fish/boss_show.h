// What goes with a boss's stay: its entrance and its tune, and for a random-rate boss the panel with its time and its
// fading away at the end of its path. For any other fish it does nothing.
#pragma once

#include "base/types.h"

class Fish;

class BossShow {
public:
    void Begin(Fish& fish);
    void Update(f32 delta, Fish& fish);
    void End(const Fish& fish);

private:
    void PlayBossAudio(u8 fishType);
    void WatchTime(Fish& fish);
    void Fade(Fish& fish);

    f32 m_bgsoundDelay = 0;
    f32 m_TransVal = 1;
    bool m_ISBoss = false;  // Its type has a tune of its own.
    bool LastShow = false;  // It is fading.
};
