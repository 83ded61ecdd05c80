#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"

enum class AddressFamily { IPv4, IPv6 };

// One logon server.
struct ServerIPData {
    u8 ISP{};
    std::string IP;
    u16 Port{};
    std::string ServerName;
    bool Connected = true;  // Not yet tried in this round of the rotation.
    AddressFamily AddressType = AddressFamily::IPv4;
};

// The operator's web addresses, from the server-list document.
struct HTTPServerConfig {
    std::string noticehttps;  // The base of notices and published files.
    std::string domainip;     // The last server entry's host, before resolution.
    std::string domainreporterip;
    std::string head_ip;  // The base of avatar pictures.
    std::string testCallbackAddress;
    std::string wayFinderPostHttp;
    std::string weChatPostHttp;
    std::string aliposthttp;
    std::string versionhttp;
    std::string wayfindercallbackurl;
    std::string appstore_cbi;
    std::string generateshorturl;
    std::string fishconfigurl;
    std::string configurl;
    std::string gameversionurl;
    std::string fishloginnoticeconfigurl;

    const std::string& ToNoticeString() const { return noticehttps; }
    // The folder of the published rank and match lists.
    std::string ToMatchRankString() const { return noticehttps + "VidoVevazuv/xml/"; }
};

// What the client knows about its servers. The logon-server list is safe on any thread; the rest belongs to the main
// thread.
class ServerSetting {
public:
    static inline HTTPServerConfig httpConfig;
    static inline bool isLoad = false;  // The game configuration has been loaded.

    // From the logon reply: the gate and the game server.
    static inline std::string HallServerIP;
    static inline u16 HallServerPort = 0;
    static inline u32 NewIP = 0;
    static inline u16 NewPort = 0;

    // Sent with every logon.
    static inline u32 ClientVer = 0;
    static inline u32 RES_VERSION = 0;

    // The resource server and the server of run-time files.
    static inline std::string ResFtp;
    static inline u16 ResFtpPort = 45045;
    static inline std::string VERSION_DIR;
    static inline std::string RunFtp;
    static inline std::string RT_IMAGE_DIR;
    static inline std::string RT_XML_DIR;
    static void SetResAndRunFTP(std::string resFtp, std::string runFtp);
    static void SetRunFTP(std::string runFtp);

    // Told when the server list has been read. Everything is in place by then, so there is nothing to do.
    static void GlobalInit() {}
    // The first step of start-up: starts the rotation at a random server and counts the step that the settings
    // document will end.
    static bool Init();

    // The next server to dial. Each dial uses up an entry; once all are used up, the choice is random.
    static std::optional<ServerIPData> GetLogonServer();
    // With true, gives the entry dialled last back to the rotation.
    static void SetLogonServerState(bool ok);
    // What the ping indicator measures: the logon server dialled last, until the logon names its gate.
    static std::string PingIP();
    static void SetPingIP(std::string address);

    static std::vector<ServerIPData> ServerList();
    static void SetServerList(std::vector<ServerIPData> servers);
    // Changes the entry dialled last, if any. `change` runs under the list's lock.
    static void ChangeLogonServer(const std::function<void(ServerIPData&)>& change);
};
