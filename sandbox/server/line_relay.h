// Stands on loopback between clients and a sandbox whose Options::namedPortBase points here, as a network would: it
// carries the logon server's and the gate's streams and the gate's datagrams, and on request goes dark or hands over
// what the servers send in pieces. For tests and for trying the client by hand; it is not part of a server.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "base/types.h"

namespace sandbox {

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

private:
    class Lines;

    std::atomic<bool> m_Dark = false;
    std::atomic<i64> m_SplitAt = -1;
    std::atomic<u32> m_Splits = 0;
    std::unique_ptr<Lines> m_Lines;
    std::jthread m_Thread;
};

}  // namespace sandbox
