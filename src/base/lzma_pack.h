// Unpacks a resource pack: five bytes of coder properties, the unpacked size as an i32, then a raw LZMA stream.
#pragma once

#include <filesystem>
#include <optional>

#include "base/types.h"

namespace LZMA {

// Nothing for a short header, a negative size, bad properties, or a stream that is corrupt or ends early.
std::optional<Bytes> Decompress(ByteView pack);

// False when the pack is missing or bad; the output is then left as it was.
bool DecompressFile(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace LZMA
