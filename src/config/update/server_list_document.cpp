#include "config/update/server_list_document.h"

#include <algorithm>

#include "base/text.h"
#include "config/update/version_manager.h"

namespace {

struct AddressField {
    const char* Element;
    const char* Attribute;
    std::string HTTPServerConfig::*Field;
};

constexpr AddressField AddressFields[] = {
    {"XmlPathURL", "url", &HTTPServerConfig::noticehttps},
    {"WeChatPayGenerateOrder", "url", &HTTPServerConfig::weChatPostHttp},
    {"AliGenerateOrder", "url", &HTTPServerConfig::aliposthttp},
    {"VersionURL", "url", &HTTPServerConfig::versionhttp},
    {"GenerateShortURL", "url", &HTTPServerConfig::generateshorturl},
    {"HeadURL", "url", &HTTPServerConfig::head_ip},
    {"AppStoreCBI", "url", &HTTPServerConfig::appstore_cbi},
    {"FishConfigURL", "url", &HTTPServerConfig::fishconfigurl},
    {"ConfigURL", "url", &HTTPServerConfig::configurl},
    {"GameVersionURL", "url", &HTTPServerConfig::gameversionurl},
    {"FishLoginNoticeConfigURL", "url", &HTTPServerConfig::fishloginnoticeconfigurl},
    {"WayfinderCallbackServerURL", "callbackurl", &HTTPServerConfig::wayfindercallbackurl},
    {"WayfinderCallbackServerURL", "posturl", &HTTPServerConfig::wayFinderPostHttp},
};

// The HTTP client also opens files, which a downloaded document must not be able to name.
std::string CheckedAddress(const ConfigElement& element, const char* attribute, std::string address) {
    if (!address.empty() && !IsWebAddress(address))
        element.FailAttribute(attribute, "is not an http or https address");
    return address;
}

}  // namespace

ServerListDocument::ServerListDocument(std::string_view text, std::string_view appVersion) : m_Document(text, "") {
    const ConfigElement config = m_Document.Root().Child("Config");
    ReadAddresses(config);
    for (const ConfigElement& entry : m_Document.Root().Child("Server").Children("DefaultServer"))
        ReadServer(entry, config, appVersion);
}

std::optional<ConfigElement> ServerListDocument::Switches() const {
    const auto section = m_Document.Root().TryChild("FunctionSwitch");
    return section ? section->TryChild("DefaultServer") : std::nullopt;
}

void ServerListDocument::ReadAddresses(const ConfigElement& config) {
    for (const auto& [name, attribute, field] : AddressFields) {
        if (const auto element = config.TryChild(name))
            Addresses.*field =
                CheckedAddress(*element, attribute, UrlDecode(element->Attribute<std::string>(attribute)));
    }
}

void ServerListDocument::ReadServer(const ConfigElement& entry, const ConfigElement& config,
                                    std::string_view appVersion) {
    const auto versions = entry.Require<std::string>("AppointVersionServer");
    const bool isAppointed = versions == appVersion || std::ranges::count(Split(versions, '|'), appVersion) > 0;
    if (const auto callback = config.TryChild("CBI"); callback && isAppointed)
        Addresses.testCallbackAddress = CheckedAddress(*callback, "cbiurl", callback->Require<std::string>("cbiurl"));

    const char* hostAttribute = isAppointed ? "oldip" : "newip";
    entry.Require(hostAttribute, Addresses.domainip);
    ServerIPData& server = Servers.emplace_back();
    const auto address = VersionManager::GetDNS(Addresses.domainip, server.AddressType);
    if (!address)
        entry.FailAttribute(hostAttribute, "cannot be resolved");
    server.IP = *address;
    entry.Require("port", server.Port);
    entry.Require("name", server.ServerName);
}
