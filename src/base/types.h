// The fixed-width numbers and byte buffers that every folder speaks in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
using f32 = float;
using f64 = double;

using Bytes = std::vector<u8>;
using ByteView = std::span<const u8>;

// Copies nothing: the view points into the text's own storage, which must outlive it.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

// The length comes from the view, so the bytes need no terminating zero, and a zero inside them
// does not end the text.
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
