#include "minigames/slot/win_log_file.h"

#include "base/byte_stream.h"

namespace WinLogFile {

Bytes Encode(const std::vector<SHZ_RecordType>& records) {
    ByteWriter writer;
    writer.Write(static_cast<i32>(records.size()));
    for (const SHZ_RecordType& record : records) {
        writer.WritePrefixedText(record.NickName);
        writer.WritePrefixedText(record.NowTime);
        writer.WritePrefixedText(record.Type);
        writer.Write(record.win);
    }
    return writer.Written();
}

// Each length is checked against the bytes that are left, so a count or a length that lies only ends the reading.
std::vector<SHZ_RecordType> Decode(ByteView bytes, std::size_t limit) {
    std::vector<SHZ_RecordType> records;
    ByteReader reader(bytes);
    const i32 count = reader.Read<i32>();
    for (i32 read = 0; reader.Ok() && read < count && records.size() < limit; ++read) {
        SHZ_RecordType record;
        record.NickName = reader.ReadPrefixedText();
        record.NowTime = reader.ReadPrefixedText();
        record.Type = reader.ReadPrefixedText();
        record.win = reader.Read<i64>();
        if (!reader.Ok())
            break;
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace WinLogFile
