// Small conversions whose rounding and byte order the protocol and the files rely on. The ones that need a camera
// are in core/screen_utility.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "base/vector_math.h"

// A fish's slow-down: the speed scale, and the seconds of slowing, staying slow and recovering.
struct ReductionData {
    f32 Speed{}, Duration1{}, Duration2{}, Duration3{};
};

// The same in tenths.
struct ReductionDataByte {
    u8 Speed{}, Duration1{}, Duration2{}, Duration3{};
};

namespace GlobalTimer {
i64 Ticks();
}

namespace Utility {

// Milliseconds since the start. The count wraps after 49.7 days, so compare ticks only by subtracting them.
u32 GetTickCount();
f32 TickToFloat(u32 milliseconds);
// Seconds since that tick.
f32 TickSpan(u32 tick);

// Cannon angles travel as i16, with 32767 for 90 degrees.
i16 FloatToShort(f32 degrees);
f32 ShortToFlaot(i16 value);
i16 ToShort(f32 value);

// Short times travel as tenths of a second.
u8 FloatToByte(f32 seconds);
f32 ByteToFloat(u8 tenths);

// As the commands carry a slow-down: the scale in 255ths, the durations in tenths.
ReductionData ReductionToFloat(u8 scale, u8 duration1, u8 duration2, u8 duration3);
ReductionDataByte PackReductionData(const ReductionData& data);
ReductionData PackReductionData(const ReductionDataByte& data);

// Cut short where the source ends.
Bytes CopyArray(ByteView source, std::size_t offset, std::size_t length);

i32 Range(i32 min, i32 max);  // Without max.
f32 Range(f32 min, f32 max);  // With max.
f32 RandFloat();              // -1 to 1.
f32 RandPosFloat();           // 0 to 1.
Vec3 RandVec3();
Vec3 RandVec3XY();

// Not clamped, unlike Lerp.
inline f32 LerpFloat(f32 from, f32 to, f32 t) {
    return (to - from) * t + from;
}

Vec3 ReadVec3(ByteReader& reader);
Vec4 ReadVec4(ByteReader& reader);
Quat ReadQuaternion(ByteReader& reader);
Mat4 ReadMatrix4x4(ByteReader& reader);  // Stored row by row.

// The lowest byte comes first, which is how an address in network order reads as a little-endian number.
std::string IPToString(u32 address);
// The first number lands in the highest byte, so this is not the inverse of IPToString.
std::optional<u32> StringToIP(std::string_view text);

// "1_2_3_4", the highest byte first.
std::optional<u32> VersionToUint(std::string_view text);
std::string VerToStr(u32 version);
// "2.3.4": without the highest byte.
std::string VerToDotStr(u32 version);

// The bytes of a UTF-16 text before its terminating zero unit.
std::size_t GetByteCharCount(ByteView bytes);

// Removes in constant time by moving the last element into the gap.
template <class T>
void ListRemoveAt(std::vector<T>& list, std::size_t index) {
    if (index + 1 != list.size())
        list.at(index) = std::move(list.back());
    list.pop_back();
}

}  // namespace Utility
