/*
 * Picks ports for a sandbox and for the relay in front of it, and supplies the relay's faults and
 * a printed count of them. The sandbox's ports are only probed, while the relay is constructed at
 * once, so the caller receives a relay that exists and a base the sandbox has yet to take.
 */
#include "tests/rig/relay.h"

#include <cstdio>
#include <random>

#include "net/transport/socket.h"
#include "sandbox/rules/options.h"

namespace {

bool ArePortsFree(u16 base) {
    // The probes are locals that end with this function, so the answer holds for that moment:
    // another process may still take a port before the sandbox does.
    const sandbox::Options ports{.portBase = base};
    try {
        const auto address = [](u16 port) { return SocketAddress::ParseOrThrow(sandbox::Options::Host, port); };
        const Socket logon = Socket::Listen(true, address(ports.LogonPort()));
        const Socket gate = Socket::Listen(true, address(ports.GatePort()));
        // Streams and datagrams have separate port spaces, so the gate's number can be free for
        // one and taken for the other.
        const Socket datagrams = Socket::Listen(false, address(ports.GatePort()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

RelayedLines PickRelayedLines() {
    std::random_device random;
    for (int triesLeft = 20; triesLeft > 0; --triesLeft) {
        RelayedLines lines;
        // The relay's base falls in 12000 to 17999 and the sandbox's in 18000 to 23999, so the two
        // are never equal.
        lines.RelayBase = static_cast<u16>(12'000 + random() % 6'000);
        lines.SandboxBase = static_cast<u16>(18'000 + random() % 6'000);
        if (!ArePortsFree(lines.SandboxBase))
            continue;
        try {
            // The relay's own ports are not probed: a throw from its constructor uses up this try,
            // and the loop draws both bases anew.
            lines.Relay = std::make_unique<sandbox::LineRelay>(lines.RelayBase, lines.SandboxBase);
            return lines;
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error("no free ports for the relay");
}

sandbox::LineFaults BadNetwork() {
    return {.LoseChance = 0.25f,
            .DoubleChance = 0.25f,
            .DelayChance = 0.30f,
            .CutStreams = true,
            .Seed = std::random_device()()};
}

void PrintFaultCounts(const char* what, const sandbox::LineRelay& relay) {
    const sandbox::LineFaultCounts counts = relay.FaultCounts();
    std::printf("%s: datagrams %llu, lost %llu, doubled %llu, delayed %llu; %llu stream cuts\n", what,
                static_cast<unsigned long long>(counts.Datagrams), static_cast<unsigned long long>(counts.Lost),
                static_cast<unsigned long long>(counts.Doubled), static_cast<unsigned long long>(counts.Delayed),
                static_cast<unsigned long long>(counts.StreamCuts));
}
