// Authenticated encryption with AES-256-GCM. A box is a random 12-byte nonce, the cipher text and a 16-byte tag.
#pragma once

#include <optional>

#include "base/types.h"

namespace SealedBox {

constexpr std::size_t KeySize = 32;

// Nothing for a key of another size.
std::optional<Bytes> Seal(ByteView secret, ByteView key);
// Nothing for the wrong key, or a box that was altered.
std::optional<Bytes> Open(ByteView box, ByteView key);

}  // namespace SealedBox
