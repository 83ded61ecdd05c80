// Where the rank lists are fetched from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string RankNameServiceAddress();

// The documents lie under the notice base, but on port 8010 where that names port 80. The name comes from the name
// service: nothing when it could lead anywhere else.
std::optional<std::string> RankDocumentAddress(std::string_view noticeBase, std::string_view name);
