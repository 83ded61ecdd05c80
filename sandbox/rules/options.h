// How a sandbox is set up. The defaults match the client's shipped settings.
#pragma once

#include <filesystem>
#include <string>

#include "base/types.h"

namespace sandbox {

struct Options {
    static constexpr const char* Host = "127.0.0.1";
    static constexpr u32 HostOnTheWire = 0x0100007F;
    static constexpr u16 PortCount = 3;

    static std::filesystem::path ShippedDocuments();
    static std::filesystem::path BakedAssets();

    u16 portBase = 28600;
    std::filesystem::path dataFile;  // Empty: nothing is kept.
    std::filesystem::path documents = ShippedDocuments();
    std::filesystem::path assets = BakedAssets();  // The table walks the same path file as the client.
    u64 seed = 1;
    std::string fishKey = "morvane-reef";  // Enciphers the configuration documents.
    std::string appKey = "482613";         // Signs web requests.
    bool recordTraffic = true;             // For tests; the record only ever grows.
    // Where clients are told to find the logon server and the gate, when something such as a relay stands in front
    // of them; 0 names this sandbox's own ports.
    u16 namedPortBase = 0;

    u16 HttpPort() const { return portBase; }
    u16 LogonPort() const { return portBase + 1; }
    u16 GatePort() const { return portBase + 2; }  // Both TCP and UDP.
    u16 NamedLogonPort() const { return (namedPortBase ? namedPortBase : portBase) + 1; }
    u16 NamedGatePort() const { return (namedPortBase ? namedPortBase : portBase) + 2; }
    // "http://127.0.0.1:28600"
    std::string HttpBase() const;
};

}  // namespace sandbox
