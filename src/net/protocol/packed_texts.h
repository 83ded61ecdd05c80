// A few texts packed into the tail of a command, each as its length in bytes (u16) and then those bytes. The logons
// through a channel or a social network and the store's receipts travel so.
#pragma once

#include <optional>
#include <string_view>

#include "net/protocol/wire_fields.h"

struct PackedTexts {
    u8 HandleSum{};  // The number of texts.
    u32 Sum{};       // The length of Array.
    Tail<u8> Array;
    WIRE_FIELDS(HandleSum, Sum, Array)

    // Each UTF-16 unit outside ASCII becomes a question mark.
    void AddAscii(std::string_view text);
    void AddUtf16(std::string_view text);

    // The texts, or nothing when a length runs past the end.
    std::optional<std::vector<std::string>> AsciiTexts() const;
    std::optional<std::vector<std::string>> Utf16Texts() const;

private:
    void Add(ByteView text);
};
