// What the rig answers in place of the system's resolver and round-trip probe. A test may change it at any time.
#pragma once

#include <map>

#include "engine/net/network.h"

class FakeNetwork final : public NetworkBackend {
public:
    // A numeric address stands for itself; any other name is unknown unless it is listed.
    std::map<std::string, std::vector<std::string>> Hosts{{"localhost", {"127.0.0.1"}}};
    Reachability Reach = Reachability::LocalNetwork;
    std::optional<u32> RoundTripMs = 30;

    std::vector<std::string> Resolve(const std::string& host) override {
        if (Hosts.contains(host))
            return Hosts[host];
        const bool numeric = host.find(':') != host.npos || host.find_first_not_of("0123456789.") == host.npos;
        return numeric && !host.empty() ? std::vector{host} : std::vector<std::string>();
    }

    Reachability GetReachability() override { return Reach; }

    std::optional<u32> MeasureRoundTrip(const std::string&, u16) override {
        const std::optional<u32> time = RoundTripMs;
        Jobs::Pause(time.value_or(RoundTripProbe::TimeoutMs));
        return time;
    }
};
