// A record of the slot game's win log, and the device file "Record.dat" that keeps the log between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"

struct SHZ_RecordType {
    std::string Type;  // What the win was for.
    i64 win = 0;
    std::string NowTime;  // The server's time of the win, "MM-dd HH:mm".
    std::string NickName;

    bool operator==(const SHZ_RecordType&) const = default;
};

// The file: an i32 count, then each record as its nickname, time and type, each UTF-8 behind a seven-bit length,
// and the win as an i64. A file that ends early or holds a bad length keeps the records read before it; at most
// `limit` are read.
namespace WinLogFile {
Bytes Encode(const std::vector<SHZ_RecordType>& records);
std::vector<SHZ_RecordType> Decode(ByteView bytes, std::size_t limit = SIZE_MAX);
}  // namespace WinLogFile
