#pragma once

#include <string_view>
#include <vector>

#include "config/config_element.h"
#include "config/server_setting.h"

// The operator's server list, read whole before any of it is put into force. A fault throws a ConfigError.
class ServerListDocument {
public:
    // Servers can be set apart for certain versions of the app. Their names are resolved here.
    ServerListDocument(std::string_view text, std::string_view appVersion);

    std::optional<ConfigElement> Switches() const;

    HTTPServerConfig Addresses;
    std::vector<ServerIPData> Servers;

private:
    void ReadAddresses(const ConfigElement& config);
    void ReadServer(const ConfigElement& entry, const ConfigElement& config, std::string_view appVersion);

    ConfigDocument m_Document;
};
