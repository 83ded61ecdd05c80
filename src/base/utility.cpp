/*
 * Converts between the values the game computes with and the compact forms they are stored or sent
 * in: ticks, scaled integers, packed four-byte numbers, and vectors read from a byte stream. The
 * functions keep no state of their own; time comes from the current Clock and random numbers from
 * the shared Random. Addresses and versions are taken apart with ByteOf and put together with
 * JoinFourBytes, and the larger readers are built from ReadVec3 and ReadVec4, so a change to one
 * of these helpers reaches several formats.
 */
#include "base/utility.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

i64 GlobalTimer::Ticks() {
    return Clock::Current().TickMs();
}

namespace Utility {
namespace {

// This is 1 / 32767, the inverse of the scale in FloatToShort: 90 degrees is stored as 32767 and
// reads back as about 90.
constexpr f32 InvShortMax = 3.051851e-05f;

// Index 0 is the lowest byte: for 0x01020304 it gives 4, and index 3 gives 1.
u32 ByteOf(u32 value, int index) {
    return value >> (8 * index) & 0xFF;
}

std::optional<u32> JoinFourBytes(std::string_view text, char separator) {
    const auto pieces = Split(text, separator);
    // Exactly four pieces are needed; "1.2.3" gives no value rather than a number padded with
    // zeros.
    if (pieces.size() != 4)
        return std::nullopt;
    u32 value = 0;
    for (const std::string& piece : pieces) {
        const auto number = Parse<u32>(piece);
        if (!number)
            return std::nullopt;
        // Earlier pieces move up by a byte each time, so 1, 2, 3, 4 become 0x01020304.
        value = (value << 8) + *number;
    }
    return value;
}

}  // namespace

u32 GetTickCount() {
    return static_cast<u32>(GlobalTimer::Ticks());
}

f32 TickToFloat(u32 milliseconds) {
    return static_cast<f32>(milliseconds) * 0.001f;
}

f32 TickSpan(u32 tick) {
    // Unsigned subtraction stays right across the wrap: from tick 0xFFFFFFF0 to 0x10 is 32 ms, so
    // 0.032 seconds.
    return TickToFloat(GetTickCount() - tick);
}

i16 FloatToShort(f32 degrees) {
    return Truncate<i16>(degrees / 90 * 32767);
}

f32 ShortToFlaot(i16 value) {
    return value * InvShortMax * 90;
}

i16 ToShort(f32 value) {
    // Adding a half before the cut rounds a positive value to the nearest whole: 2.6 becomes 3.1
    // and then 3.
    return Truncate<i16>(value + 0.5f);
}

u8 FloatToByte(f32 seconds) {
    return Truncate<u8>(seconds / 0.1f);
}

f32 ByteToFloat(u8 tenths) {
    return tenths * 0.1f;
}

ReductionData ReductionToFloat(u8 scale, u8 duration1, u8 duration2, u8 duration3) {
    // The factor is 1 / 255, so a scale of 255 gives 1 and 128 gives about 0.502.
    return {scale * 0.003921569f, ByteToFloat(duration1), ByteToFloat(duration2), ByteToFloat(duration3)};
}

// Speed is packed in tenths here, like the durations, and not in 255ths as ReductionToFloat
// expects it. Only the overload below reads this form back correctly.
ReductionDataByte PackReductionData(const ReductionData& data) {
    return {FloatToByte(data.Speed), FloatToByte(data.Duration1), FloatToByte(data.Duration2),
            FloatToByte(data.Duration3)};
}

ReductionData PackReductionData(const ReductionDataByte& data) {
    return {ByteToFloat(data.Speed), ByteToFloat(data.Duration1), ByteToFloat(data.Duration2),
            ByteToFloat(data.Duration3)};
}

Bytes CopyArray(ByteView source, std::size_t offset, std::size_t length) {
    // The offset is limited first because subspan past the end is undefined; the length is then
    // limited to what remains. Of 10 bytes, offset 8 with length 5 gives the last 2, and offset 12
    // gives none.
    source = source.subspan(std::min(offset, source.size()));
    source = source.first(std::min(length, source.size()));
    return {source.begin(), source.end()};
}

i32 Range(i32 min, i32 max) {
    return Random::Shared().Range(min, max);
}

f32 Range(f32 min, f32 max) {
    return Random::Shared().Range(min, max);
}

f32 RandFloat() {
    return Range(-1.0f, 1.0f);
}

f32 RandPosFloat() {
    return Random::Shared().Value();
}

// Braces, here and below, fix the order in which the components are drawn or read.
Vec3 RandVec3() {
    return Vec3{RandFloat(), RandFloat(), RandFloat()};
}

Vec3 RandVec3XY() {
    return Vec3{RandFloat(), RandFloat(), 0};
}

Vec3 ReadVec3(ByteReader& reader) {
    return Vec3{reader.Read<f32>(), reader.Read<f32>(), reader.Read<f32>()};
}

Vec4 ReadVec4(ByteReader& reader) {
    return Vec4{ReadVec3(reader), reader.Read<f32>()};
}

Quat ReadQuaternion(ByteReader& reader) {
    // The stream holds w last, while the constructor takes it first.
    const Vec4 stored = ReadVec4(reader);
    return {stored.w, stored.x, stored.y, stored.z};
}

Mat4 ReadMatrix4x4(ByteReader& reader) {
    // glm builds a matrix from columns, so the rows just read go in as columns and the transpose
    // turns them back.
    return glm::transpose(Mat4{ReadVec4(reader), ReadVec4(reader), ReadVec4(reader), ReadVec4(reader)});
}

std::string IPToString(u32 address) {
    return fmt::format("{}.{}.{}.{}", ByteOf(address, 0), ByteOf(address, 1), ByteOf(address, 2), ByteOf(address, 3));
}

std::optional<u32> StringToIP(std::string_view text) {
    return JoinFourBytes(text, '.');
}

std::optional<u32> VersionToUint(std::string_view text) {
    return JoinFourBytes(text, '_');
}

std::string VerToStr(u32 version) {
    return fmt::format("{}_{}_{}_{}", ByteOf(version, 3), ByteOf(version, 2), ByteOf(version, 1), ByteOf(version, 0));
}

std::string VerToDotStr(u32 version) {
    return fmt::format("{}.{}.{}", ByteOf(version, 2), ByteOf(version, 1), ByteOf(version, 0));
}

std::size_t GetByteCharCount(ByteView bytes) {
    // Steps by whole two-byte units, so zeros that straddle two units, as in 41 00 00 42, do not
    // end the text. Without a terminator the full size is returned, an odd last byte included.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == 0 && bytes[i + 1] == 0)
            return i;
    }
    return bytes.size();
}

}  // namespace Utility
