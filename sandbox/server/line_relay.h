// Stands on loopback between clients and a sandbox whose Options::namedPortBase points here, as a network would: it
// carries the logon server's and the gate's streams and the gate's datagrams, and on request goes dark or hands over
// what the servers send in pieces. For tests and for trying the client by hand; it is not part of a server.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/types.h"

namespace sandbox {

// What a bad network does, each chance rolled on its own for every datagram, in either direction.
struct LineFaults {
    f32 LoseChance = 0;
    f32 DoubleChance = 0;
    f32 DelayChance = 0;
    u32 LongestDelayMs = 150;  // A delayed datagram waits from 1 ms to this, so it may overtake or be overtaken.
    bool CutStreams = false;   // Every piece that either side sends on a stream arrives cut at random points.
    u64 Seed = 1;
};

// What the faults have done so far.
struct LineFaultCounts {
    u64 Datagrams = 0;
    u64 Lost = 0;
    u64 Doubled = 0;
    u64 Delayed = 0;
    u64 StreamCuts = 0;
};

class LineRelay {
public:
    // Listens on the logon and gate ports of `listenBase` and forwards to those of `serverBase`. Throws when a port is
    // taken.
    LineRelay(u16 listenBase, u16 serverBase);
    ~LineRelay();

    // While dark, streams stall, datagrams are lost and nobody new gets through, as when a phone loses its network:
    // a connect made in the dark is closed once it is light. A stream that was open stays open.
    void SetDark(bool dark) { m_Dark = dark; }
    bool IsDark() const { return m_Dark; }
    // From now on, each piece that a server sends on a stream reaches the client in two: its first `at` bytes, then
    // the rest a few milliseconds later. Empty: in one.
    void SplitRepliesAt(std::optional<std::size_t> at) { m_SplitAt = at ? static_cast<i64>(*at) : -1; }
    // How many pieces have been cut in two so far.
    u32 SplitCount() const { return m_Splits; }
    // From now on; the counts go on from where they were.
    void SetFaults(const LineFaults& faults);
    LineFaultCounts FaultCounts() const;

private:
    class Lines;

    std::atomic<bool> m_Dark = false;
    std::atomic<i64> m_SplitAt = -1;
    std::atomic<u32> m_Splits = 0;
    // Held while the thread carries, so that the faults change and are counted between passes.
    mutable std::mutex m_FaultsMutex;
    std::unique_ptr<Lines> m_Lines;
    std::jthread m_Thread;
};

}  // namespace sandbox
