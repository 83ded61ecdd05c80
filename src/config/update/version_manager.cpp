#include "config/update/version_manager.h"

#include <mutex>

#include <arpa/inet.h>

#include "base/files.h"
#include "base/log.h"
#include "config/channel/package_id.h"
#include "config/channel/platfrom_channel.h"
#include "config/config_loading.h"
#include "config/update/channel_records.h"
#include "config/update/http_download.h"
#include "config/update/server_list_document.h"
#include "config/update/upgrad_appliction.h"
#include "core/logic/init_logic.h"
#include "core/overlay/global_loading.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "engine/net/network.h"
#include "engine/os/device.h"

namespace {

constexpr u32 ClientVersion = 1001;
constexpr u32 ServerListTimeoutMs = 5000;

// A copy of httpConfig.domainip for the reconnect's worker.
std::mutex domainLock;
std::string domain;

// Where this file exists, it is the server list.
std::string TestFileName() {
    return Device::DataFolder() / "TestServerList.xml";
}

bool IsAddressOf(int family, const std::string& text) {
    in6_addr parsed;
    return inet_pton(family, text.c_str(), &parsed) == 1;
}

}  // namespace

void VersionManager::Init(std::function<void()> ready) {
    GetServerListCallback = std::move(ready);
    GetServerListXml();
}

void VersionManager::GetServerListXml() {
    // A retry tip can outlast the fetch that succeeded; its button must not put the loading view back over the game.
    if (!m_HasServerList)
        Routines::Start(&m_Lifetime, FetchServerList());
}

Routine VersionManager::FetchServerList() {
    GlobalLoading::ShowLoading(StringTable::GetString("ohtertext62"));
    while (!IsSdkReady())
        co_await NextFrame();
    if (!PackageID::Instance().Init()) {
        LogError("PackageID Init Fail~");
        co_await NextFrame();
    }
    if (FileExists(TestFileName())) {
        LoadServerList(TestFileName());
        co_return;
    }
    if (SceneMain::IsEditorReadConfigXML())
        LogError("Editing Please put the config file local ->{}", TestFileName());

    const ServerListAddresses channel = FindServerListAddresses();
    if (Network::GetReachability() == Reachability::None)
        OfferRetry("ohtertext105");
    else if (index >= channel.Addresses.size())
        LogError("{}", channel.ErrorWhenEmpty);
    else
        LoadServerList(channel.Addresses[index]);
}

void VersionManager::LoadServerList(const std::string& source) {
    if (FileExists(source))
        return UseServerList(ReadTextFile(source).value_or(""));

    const auto onReport = [this](const DownloadInfo& download, DownloadResult result) {
        if (result == DownloadResult::Success)
            UseServerList(download.nToFileData);
        else
            NextServerList();
    };
    HttpDownload::GetInstacne().DownLoad(
        {.nIsSavaeFile = false, .nNowDownloadURL = source, .nDownloadTimeout = ServerListTimeoutMs},
        {&m_Lifetime, onReport});
    GlobalLoading::ShowLoading(StringTable::GetString("ohtertext61"));
}

void VersionManager::UseServerList(std::string_view document) {
    if (m_HasServerList)
        return;
    m_HasServerList = LoadInnerVersion(document);
    if (!m_HasServerList) {
        NextServerList();
        OfferRetry("ohtertext60");
        return;
    }
    UpgradAppliction::CheckVersion(true, {&m_Lifetime, ConfigLoading::ChcekConfig});
    Routines::Start(&m_Lifetime, AnnounceReady());
}

void VersionManager::NextServerList() {
    if (m_HasServerList)
        return;
    if (++index < FindServerListAddresses().Addresses.size())
        return GetServerListXml();
    index = 0;
    OfferRetry("ohtertext60");
}

void VersionManager::OfferRetry(std::string_view textKey) {
    UpgradAppliction::ShowTips(StringTable::GetString(textKey), false, {&m_Lifetime, [this] { GetServerListXml(); }});
}

Routine VersionManager::AnnounceReady() {
    while (!InitLogic::IsCompletion())
        co_await NextFrame();
    if (const auto ready = std::exchange(GetServerListCallback, nullptr))
        ready();
}

bool VersionManager::LoadInnerVersion(std::string_view document) {
    try {
        ServerListDocument list(document, AppVersionName());
        ServerSetting::ClientVer = ClientVersion;
        ServerSetting::httpConfig = list.Addresses;
        ServerSetting::SetServerList(std::move(list.Servers));
        PlatfromChannel::LoadStateInfo(list.Switches());
        const std::lock_guard lock(domainLock);
        domain = list.Addresses.domainip;
        return true;
    } catch (const ConfigError& error) {
        LogError("XmlError :{}", error.what());
        return false;
    }
}

bool VersionManager::IsIP(const std::string& text) {
    return IsAddressOf(AF_INET, text) || IsAddressOf(AF_INET6, text);
}

std::optional<std::string> VersionManager::GetDNS(const std::string& host, AddressFamily& family) {
    if (IsIP(host))
        return host;
    const std::vector<std::string> addresses = Network::Resolve(host);
    if (addresses.empty()) {
        LogError("域名无效={}", host);
        return std::nullopt;
    }
    family = IsAddressOf(AF_INET, addresses.front()) ? AddressFamily::IPv4 : AddressFamily::IPv6;
    return addresses.front();
}

void VersionManager::SwitchUpdateInterNetwork() {
    if (!ServerSetting::GetLogonServer())
        return;
    std::unique_lock lock(domainLock);
    const std::string host = domain;
    lock.unlock();

    AddressFamily family = AddressFamily::IPv4;
    if (const auto address = GetDNS(host, family)) {
        ServerSetting::ChangeLogonServer([&](ServerIPData& server) {
            server.IP = *address;
            server.AddressType = family;
            server.Connected = true;
        });
    }
}
