// Puts names from the configuration into the placeholders of a server's text, such as "{ItemName:ItemID=7}". Each
// call replaces the first placeholder of its kind and its exact copies; a malformed one is left as it is.
#pragma once

#include <string>
#include <string_view>

namespace ServerStringHandle {

std::string HandleMonthName(std::string_view text);
std::string HandleItemName(std::string_view text);
std::string HandleServerString(std::string_view text);

}  // namespace ServerStringHandle
