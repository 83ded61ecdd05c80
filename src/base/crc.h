// The CRC-32 of IEEE 802.3.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/types.h"

namespace Crc {

u32 Crc32(ByteView bytes);

// 0 for a missing file.
u32 Crc32FromFile(const std::filesystem::path& path);

// The CRC that the servers keep of a password or channel label. It covers only as many bytes of the UTF-8 as the text
// has UTF-16 units, which is all of them for ASCII.
u32 Crc32OfText(std::string_view text);

}  // namespace Crc
