#include "minigames/slot/shz_record.h"

#include "base/byte_stream.h"
#include "base/format.h"
#include "core/game_tools.h"
#include "core/runtime_info.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(SHZ_Record);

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

void SHZ_Record::LoadInformation() {
    IsLoadData = true;
    // A foreign file may hold any number: the log keeps no more than AddRecord lets it grow to.
    if (const std::optional<Bytes> file = RuntimeInfo::GetLocalFile(FileName)) {
        for (SHZ_RecordType& record : WinLogFile::Decode(*file, MaxRecord + 1))
            Record.push_back(std::move(record));
    }
}

void SHZ_Record::SavaInformation() {
    if (!Record.empty())
        RuntimeInfo::SaveLocalFile(FileName, WinLogFile::Encode(Record));
}

void SHZ_Record::AddRecord(i32 icon, i64 win, std::string nickName, std::string time) {
    if (!IsLoadData)
        LoadInformation();
    std::string type =
        icon == BonusPlay ? std::string(BonusType) : StringTable::GetString("SHZTextRecord" + std::to_string(icon));
    if (Record.size() > MaxRecord)
        Record.pop_back();
    Record.insert(Record.begin(), {std::move(type), win, std::move(time), std::move(nickName)});
    SavaInformation();
}

void SHZ_Record::OnCreate() {
    if (!IsLoadData)
        LoadInformation();
    OnClick("close", [] { WindowsManager::Instance().Close<SHZ_Record>(); });
}

std::span<const WidgetField<SHZ_Record>> SHZ_Record::DeclaredWidgets() {
    static constexpr WidgetField<SHZ_Record> widgets[]{
        WidgetAt<&SHZ_Record::m_Rows>("Scroll View/Items"),
        WidgetAt<&SHZ_Record::m_RowTemplate>("Scroll View/Clone"),
    };
    return widgets;
}

void SHZ_Record::OnFirstFrame() {
    const Ref<Node> root = &GetNode();
    BindWidgets(*this);
    GameTools::SetLabelText(root, "bg/default", StringTable::GetString("SHZText2"));
    GameTools::SetActive(root, "bg/default", Record.empty());
    if (Record.empty())
        return;
    for (const SHZ_RecordType& record : Record) {
        const Ref<Node> row = m_RowTemplate->Clone(m_Rows);
        row->SetScale(Vec3(1));
        GameTools::SetLabelText(row, "nick", record.NickName);
        GameTools::SetLabelText(row, "time", record.NowTime);
        // The file keeps the bonus round's own word; the player reads it in English.
        GameTools::SetLabelText(row, "priez",
                                record.Type == BonusType ? StringTable::GetString("slot_log_bonus") : record.Type);
        GameTools::SetLabelText(row, "win", ToText(record.win, "N0"));
        row->SetActive(true);
    }
    if (const Ref<Grid> grid = m_Rows->Get<Grid>())
        grid->Arrange();
}
