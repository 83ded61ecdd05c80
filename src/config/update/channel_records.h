// Where each family of channels finds its server list. The values are settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ServerListAddresses {
    std::vector<std::string> Addresses;  // To be tried in this order.
    std::string_view ErrorWhenEmpty;
};

// For the build's family and, under the channel SDK, its store.
ServerListAddresses FindServerListAddresses();
