/*
 * Answers questions about the network from the system: names through getaddrinfo, interfaces
 * through getifaddrs, and round trips by timing a socket. The static Network methods pass to a
 * replaceable backend, with one SystemNetwork to fall back on. RoundTripProbe runs
 * MeasureRoundTrip in a job, which tries an ICMP echo first and a TCP connection second. Each try
 * opens its own ProbeSocket, whose age when the awaited event comes is the result.
 */
#include "engine/net/network.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

namespace {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

AddressList LookUp(const std::string& host, u16 port) {
    // Naming one socket type keeps an address from being listed once for each type.
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const bool known = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) == 0;
    return {known ? found : nullptr, freeaddrinfo};
}

// A socket that knows how long it has been open.
class ProbeSocket {
public:
    // Non-blocking, so that connect returns at once and the waiting is done in TimeUntil, where a
    // cancelled job can stop it.
    ProbeSocket(int family, int type, int protocol)
        : m_Socket(socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol)) {}
    // A copy would close the same descriptor twice.
    ProbeSocket(const ProbeSocket&) = delete;
    ~ProbeSocket() {
        if (m_Socket >= 0)
            close(m_Socket);
    }

    int Handle() const { return m_Socket; }

    // The time since it was opened, once the event has come; empty when the other side could not be reached.
    std::optional<u32> TimeUntil(short event) const {
        constexpr int CancelCheckMs = 50;
        pollfd watched{m_Socket, event};
        // Waits in slices of 50 ms, so a cancelled job is noticed soon. Both an empty slice (0)
        // and an interrupted poll (-1) lead to the check, and then to another round.
        while (poll(&watched, 1, CancelCheckMs) <= 0)
            if (Jobs::IsCancelled() || ElapsedMs() >= RoundTripProbe::TimeoutMs)
                return std::nullopt;
        // poll also wakes on a failure, so the socket's own error decides. A refusal counts as an
        // answer, because it had to come back from the host.
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(m_Socket, SOL_SOCKET, SO_ERROR, &error, &size);
        return error == 0 || error == ECONNREFUSED ? std::optional(ElapsedMs()) : std::nullopt;
    }

private:
    u32 ElapsedMs() const {
        return static_cast<u32>((std::chrono::steady_clock::now() - m_Opened) / std::chrono::milliseconds(1));
    }

    int m_Socket;
    std::chrono::steady_clock::time_point m_Opened = std::chrono::steady_clock::now();
};

std::optional<u32> TimeEcho(const addrinfo& address) {
    const bool v6 = address.ai_family == AF_INET6;
    const ProbeSocket probe(address.ai_family, SOCK_DGRAM, v6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
    // The kernel fills in the checksum and the identifier.
    const u8 request[8] = {v6 ? u8{ICMP6_ECHO_REQUEST} : u8{ICMP_ECHO}};
    // Where the system grants no such socket the handle is -1, and sendto fails here, which leaves
    // the measurement to TimeConnect.
    if (sendto(probe.Handle(), request, sizeof request, 0, address.ai_addr, address.ai_addrlen) < 0)
        return std::nullopt;
    return probe.TimeUntil(POLLIN);
}

std::optional<u32> TimeConnect(const addrinfo& address) {
    const ProbeSocket probe(address.ai_family, SOCK_STREAM, 0);
    // EINPROGRESS is the usual reply of a non-blocking connect. A refusal may come at once, and is
    // still timed.
    if (connect(probe.Handle(), address.ai_addr, address.ai_addrlen) < 0 && errno != EINPROGRESS &&
        errno != ECONNREFUSED)
        return std::nullopt;
    return probe.TimeUntil(POLLOUT);
}

class SystemNetwork final : public NetworkBackend {
public:
    std::vector<std::string> Resolve(const std::string& host) override {
        std::vector<std::string> addresses;
        const AddressList found = LookUp(host, 0);
        for (const addrinfo* entry = found.get(); entry; entry = entry->ai_next) {
            char text[NI_MAXHOST];
            // NI_NUMERICHOST writes the address as digits with no reverse lookup. An address that
            // is listed twice is kept once.
            if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0 &&
                std::ranges::find(addresses, text) == addresses.end())
                addresses.emplace_back(text);
        }
        return addresses;
    }

    // The loopback counts as a local network: the sandbox is reached through it.
    Reachability GetReachability() override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0)
            return Reachability::None;
        bool loopback = false, modem = false, other = false;
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            // AF_PACKET entries describe the link and not an IP address, so an interface with
            // nothing else does not count.
            if (!entry->ifa_addr || entry->ifa_addr->sa_family == AF_PACKET || !(entry->ifa_flags & IFF_RUNNING))
                continue;
            // Linux names mobile broadband interfaces with this prefix: wwan0 is a modem, while
            // wlan0 and eth0 are not.
            const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
            (entry->ifa_flags & IFF_LOOPBACK ? loopback : isModem ? modem : other) = true;
        }
        freeifaddrs(first);
        // A modem decides only when nothing but the loopback runs beside it: wwan0 with lo gives
        // CarrierData, wwan0 with wlan0 gives LocalNetwork.
        if (modem && !other)
            return Reachability::CarrierData;
        return other || loopback ? Reachability::LocalNetwork : Reachability::None;
    }

    std::optional<u32> MeasureRoundTrip(const std::string& host, u16 port) override {
        const AddressList address = LookUp(host, port);
        if (!address)
            return std::nullopt;
        // Only the first address is tried. Each try has its own time-out, so a host that answers
        // neither takes about 10 seconds.
        const std::optional<u32> echo = TimeEcho(*address);
        return echo ? echo : TimeConnect(*address);
    }
};

std::atomic<NetworkBackend*> replacement = nullptr;

}  // namespace

std::vector<std::string> Network::Resolve(const std::string& host) {
    return Backend().Resolve(host);
}

Reachability Network::GetReachability() {
    return Backend().GetReachability();
}

void Network::SetBackend(NetworkBackend* backend) {
    replacement = backend;
}

NetworkBackend& Network::Backend() {
    static SystemNetwork system;
    NetworkBackend* backend = replacement;
    return backend ? *backend : system;
}

// The job holds a share of the result, so it can still write there after the probe is gone.
// m_Result is declared before m_Job and so exists when the lambda copies it.
RoundTripProbe::RoundTripProbe(std::string host, u16 port)
    : m_Job(Jobs::Start([host = std::move(host), port, result = m_Result] {
          *result = Network::Backend().MeasureRoundTrip(host, port);
      })) {}
