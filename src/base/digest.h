// Digests, Base64 and the system's secure random source.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

// Lower-case hexadecimal, as are the digests below.
std::string ToHex(ByteView bytes);
std::string Md5Hex(std::string_view text);

std::string Base64Encode(ByteView bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

Bytes SecureRandomBytes(std::size_t count);

// `length` characters, each drawn evenly from an alphabet of 1 to 256.
std::string SecureRandomText(std::size_t length, std::string_view alphabet);
