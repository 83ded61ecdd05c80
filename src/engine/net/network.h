#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "engine/os/jobs.h"

enum class Reachability { None, LocalNetwork, CarrierData };

// What answers questions about the network: the system in play, a table in the rig.
class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;

    virtual std::vector<std::string> Resolve(const std::string& host) = 0;
    virtual Reachability GetReachability() = 0;
    virtual std::optional<u32> MeasureRoundTrip(const std::string& host, u16 port) = 0;
};

class Network {
public:
    // The IPv4 and IPv6 addresses of a name, as text, in the system's order; none when it is unknown. Blocks.
    static std::vector<std::string> Resolve(const std::string& host);
    static Reachability GetReachability();

    // Null brings the real one back.
    static void SetBackend(NetworkBackend* backend);
    static NetworkBackend& Backend();
};

// One measurement of the time to a host and back, made in the background: an echo where the system allows one without
// privileges, otherwise the time that a TCP connection to the port takes to be accepted or refused.
class RoundTripProbe final : public Awaitable<std::optional<u32>> {
public:
    static constexpr u32 TimeoutMs = 5000;

    explicit RoundTripProbe(std::string host, u16 port = 80);

    bool IsDone() const override { return m_Job.IsDone(); }
    // Milliseconds; empty until it is done, and when the host did not answer.
    std::optional<u32> GetResult() override { return IsDone() ? *m_Result : std::nullopt; }

private:
    std::shared_ptr<std::optional<u32>> m_Result = std::make_shared<std::optional<u32>>();
    Job m_Job;
};
