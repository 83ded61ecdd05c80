// The fixture for trying a feature of the sandbox with no client: the rules on a stepped clock, and one guest.
#pragma once

#include <gmock/gmock.h>

#include "sandbox/testing/peer.h"

class SandboxTest : public testing::Test {
protected:
    SandboxTest() { guest.Inbox().Clear(); }

    void RunFor(i64 milliseconds) {
        for (constexpr i64 Stride = 100; milliseconds > 0; milliseconds -= Stride) {
            clock.Advance(std::min(Stride, milliseconds));
            box.Tick();
        }
    }

    SteppedClock clock;
    sandbox::Sandbox box{{}, clock};
    sandbox::Peer guest{box};
};
