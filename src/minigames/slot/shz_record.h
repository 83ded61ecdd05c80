// The slot game's win log: the big wins (a full screen, a whole bonus round) of every player on this device, newest
// first, kept in the device file "Record.dat" between runs, and the window that lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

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

class SHZ_Record final : public View {
public:
    static std::span<const WidgetField<SHZ_Record>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "GameRes/VuvoDuRivav/SHZ_Record";
    static constexpr WindowLifetime WindowLife{LivesWith::MiniGame};
    static constexpr std::string_view FileName = "Record.dat";
    static constexpr std::size_t MaxRecord = 30;
    // The type of a record of a bonus round rather than of a full screen.
    static constexpr i32 BonusPlay = -1;
    static constexpr std::string_view BonusType = "MarieGame";

    static inline std::vector<SHZ_RecordType> Record;
    static inline bool IsLoadData = false;

    // Of a full screen, by its icon, or of a bonus round. Reads the stored log first if this run has not.
    static void AddRecord(i32 icon, i64 win, std::string nickName, std::string time);
    static void LoadInformation();
    static void SavaInformation();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Node> m_Rows;
    Ref<Node> m_RowTemplate;
};
