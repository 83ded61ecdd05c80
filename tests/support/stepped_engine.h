// The bare engine on a stepped clock, with no window and a data folder of its own: for tests of the engine, of
// widgets and of single components. The whole client is started by `Game` (tests/rig/game.h).
#pragma once

#include <cmath>

#include "base/clock.h"
#include "engine/engine.h"
#include "engine/os/device.h"
#include "engine/os/jobs.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_dir.h"

class SteppedEngine {
public:
    static constexpr int FrameMs = 20;

    SteppedEngine() {
        Clock::Install(&m_Clock);
        Jobs::SetMode(Jobs::Mode::Stepped);
        Device::SetDataFolder(m_Folder / "data");
        Engine::Step();  // The very first frame has no delta.
    }

    ~SteppedEngine() {
        Engine::Shutdown();
        Resources::UnmountAll();
        Jobs::SetMode(Jobs::Mode::Free);
        Clock::Install(nullptr);
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(FrameMs);
            Jobs::RunStepped();
            Engine::Step();
        }
    }
    void RunFor(f32 seconds) { RunFrames(static_cast<int>(std::lround(seconds * 1000 / FrameMs))); }

    SteppedClock& GetClock() { return m_Clock; }
    const TempDir& Folder() const { return m_Folder; }

private:
    TempDir m_Folder;
    SteppedClock m_Clock;
};
