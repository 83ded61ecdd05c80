// RC4, as the stored configuration documents and the token file use it. It hides them from a glance and no more.
// Enciphering and deciphering are the same operation; an empty key gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

// The text form, which changes the low byte of each UTF-16 unit.
namespace NewRc4 {

std::optional<std::string> DecryptRC4wq(std::string_view text, std::string_view key);

inline std::optional<std::string> EncryptRC4wq(std::string_view text, std::string_view key) {
    return DecryptRC4wq(text, key);
}

}  // namespace NewRc4

// The byte form.
namespace RC4Crypto {

// The key schedule: a permutation of `length` entries.
std::optional<Bytes> GetKey(ByteView pass, i32 length);

std::optional<Bytes> EncryptEx(ByteView data, std::string_view pass);

inline std::optional<Bytes> DecryptEx(ByteView data, std::string_view pass) {
    return EncryptEx(data, pass);
}

}  // namespace RC4Crypto
