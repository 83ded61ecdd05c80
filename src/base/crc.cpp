/*
 * Computes checksums with zlib, starting from its initial value 0.
 */
#include "base/crc.h"

#include <zlib.h>

#include "base/files.h"
#include "base/text.h"

u32 Crc::Crc32(ByteView bytes) {
    return static_cast<u32>(crc32_z(0, bytes.data(), bytes.size()));
}

u32 Crc::Crc32FromFile(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    return bytes ? Crc32(*bytes) : 0;
}

u32 Crc::Crc32OfText(std::string_view text) {
    // "é1" has three bytes but two units, so only the bytes of "é" count.
    return Crc32(AsBytes(text.substr(0, Utf16Length(text))));
}
