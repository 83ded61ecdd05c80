#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/hook.h"
#include "base/singleton.h"
#include "config/server_setting.h"
#include "config/update/resource_packs.h"

// Brings a freshly started client to the point where it knows its servers: it fetches the channel's server list,
// falling back through the channel's addresses, and then starts the version check and the rest of the client.
class VersionManager : public Singleton<VersionManager>, public ResourcePacks {
public:
    static inline Hook<bool()> IsSdkReady;
    static inline Hook<std::string()> AppVersionName;

    // `ready` runs once, when a server list has been read.
    void Init(std::function<void()> ready);

    // Puts a server list into force. One that cannot be read is logged and changes nothing.
    static bool LoadInnerVersion(std::string_view document);

    static bool IsIP(const std::string& text);
    // A numeric address is given back as it is, and `family` left alone. An unknown name gives nothing. Blocks.
    static std::optional<std::string> GetDNS(const std::string& host, AddressFamily& family);
    // After a change of network: moves on to the next logon server and looks its address up again. Any thread.
    static void SwitchUpdateInterNetwork();

private:
    void GetServerListXml();
    Routine FetchServerList();
    void LoadServerList(const std::string& source);
    void UseServerList(std::string_view document);
    void NextServerList();
    void OfferRetry(std::string_view textKey);
    Routine AnnounceReady();

    std::size_t index = 0;  // In the channel's addresses.
    bool m_HasServerList = false;
    std::function<void()> GetServerListCallback;
    Lifetime m_Lifetime;
};
