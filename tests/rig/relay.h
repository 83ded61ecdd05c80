// Real loopback lines for the rig through a relay that can break them: the sandbox's logon server and gate at free
// ports, and a sandbox::LineRelay in front of them at others, to be handed to GameOptions::RealLines.
#pragma once

#include <memory>

#include "sandbox/server/line_relay.h"
#include "tests/rig/game.h"

struct RelayedLines {
    u16 SandboxBase = 0;
    u16 RelayBase = 0;
    std::unique_ptr<sandbox::LineRelay> Relay;

    GameOptions::Lines Lines() const { return {SandboxBase, RelayBase}; }
};

// Throws when no free ports turn up.
RelayedLines PickRelayedLines();

// What a bad network does in the soak: a quarter of the datagrams lost, a quarter doubled, almost a third delayed,
// and every piece on a stream cut at random points.
sandbox::LineFaults BadNetwork();

// What the relay's faults have done so far, on one line after `what`.
void PrintFaultCounts(const char* what, const sandbox::LineRelay& relay);
