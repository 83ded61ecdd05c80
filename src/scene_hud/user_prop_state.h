// The operator's switches for one player: which cannons and which features of the table are on, and what to say about
// those that are off. Each field is a bracketed list, "[1,0,1]".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

class Json;

struct UserPropStateDomain {
    std::string cannons;  // By cannon type: "1" is on.
    std::string cannonstitle;
    std::string cannonvips;
    std::string items;  // By BarFeature: "1" is on.
    std::string itemstitle;

    // Asks the web service. `received` runs only for a reply that has data, and while the owner exists.
    static void Request(Owner owner, std::function<void(const UserPropStateDomain&)> received);
    // The reply's data; what is missing or not a text is empty.
    static UserPropStateDomain Read(const Json& data);

    static std::vector<std::string> GetSplitArray(std::string_view text);
    // The entries of one of the fields; none if it is too short to have its brackets.
    static std::vector<std::string> Entries(std::string_view list);
};
