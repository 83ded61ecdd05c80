// Every text that the player reads, by key. The texts are written in assets/strings/, a file per feature.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace StringTable {

// False when the document is missing. The first look-up does this by itself.
bool GlobalInit();

// A key that is not in the table gives the empty text and a content error.
const std::string& GetString(std::string_view key);
// For keys made from a server's number, which may rightly miss.
const std::string& TryGetString(std::string_view key);

// The entry's show value, with its text. 0 means that it is suppressed or not in the table.
u8 GetStringShowTime(std::string_view key, std::string& text);

// The key's text with its {0}, {1}... filled in.
template <class... Values>
std::string Fill(std::string_view key, const Values&... values) {
    return Format(GetString(key), values...);
}

}  // namespace StringTable
