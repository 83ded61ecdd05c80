/*
 * Keeps the win log in static members, so that records can be added with no window open, and lists
 * it in a window. AddRecord and OnCreate read the file first if IsLoadData is unset, and each
 * added record writes the whole log back. The rows are built once, on the window's first frame, so
 * a later record does not appear in a list already open.
 */
#include "minigames/slot/shz_record.h"

#include "base/format.h"
#include "core/runtime_info.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(SHZ_Record);

void SHZ_Record::LoadInformation() {
    // Set before the read, so that a missing file is not looked for again. Loading appends to
    // Record, and a second call would double the log; callers check this flag first.
    IsLoadData = true;
    // A foreign file may hold any number: the log keeps no more than AddRecord lets it grow to.
    if (const std::optional<Bytes> file = RuntimeInfo::GetLocalFile(FileName)) {
        for (SHZ_RecordType& record : WinLogFile::Decode(*file, MaxRecord + 1))
            Record.push_back(std::move(record));
    }
}

void SHZ_Record::SavaInformation() {
    // An empty log is not written, so a file already there stays as it is.
    if (!Record.empty())
        RuntimeInfo::SaveLocalFile(FileName, WinLogFile::Encode(Record));
}

void SHZ_Record::AddRecord(i32 icon, i64 win, std::string nickName, std::string time) {
    if (!IsLoadData)
        LoadInformation();
    // The icon's name is stored as text, looked up now: icon 4 reads "SHZTextRecord4". Old records
    // keep their wording if the string table changes.
    std::string type =
        icon == BonusPlay ? std::string(BonusType) : StringTable::GetString("SHZTextRecord" + std::to_string(icon));
    // The size is tested before the insertion: 30 records grow to 31, and at 31 the oldest, at the
    // back, goes first.
    if (Record.size() > MaxRecord)
        Record.pop_back();
    Record.insert(Record.begin(), {std::move(type), win, std::move(time), std::move(nickName)});
    SavaInformation();
}

void SHZ_Record::OnCreate() {
    if (!IsLoadData)
        LoadInformation();
    BindWidgets(*this);
}

std::span<const WidgetField<SHZ_Record>> SHZ_Record::DeclaredWidgets() {
    static constexpr WidgetField<SHZ_Record> widgets[]{
        WidgetAt<&SHZ_Record::m_Rows>("Scroll View/Items"),
        WidgetAt<&SHZ_Record::m_RowTemplate>("Scroll View/Clone"),
        WidgetAt<&SHZ_Record::m_NoRecords>("bg/default"),
        ClickAt<&CloseWindowOf<SHZ_Record>>("close"),
    };
    return widgets;
}

std::span<const WidgetField<WinLogRow>> WinLogRow::DeclaredWidgets() {
    static constexpr WidgetField<WinLogRow> widgets[]{
        WidgetAt<&WinLogRow::m_Nick>("nick"),
        WidgetAt<&WinLogRow::m_Time>("time"),
        WidgetAt<&WinLogRow::m_Prize>("priez"),
        WidgetAt<&WinLogRow::m_Win>("win"),
    };
    return widgets;
}

void SHZ_Record::OnFirstFrame() {
    m_NoRecords->SetText(StringTable::GetString("SHZText2"));
    m_NoRecords->GetNode().SetActive(Record.empty());
    if (Record.empty())
        return;
    for (const SHZ_RecordType& record : Record) {
        const Ref<Node> row = m_RowTemplate->Clone(m_Rows);
        row->SetScale(Vec3(1));
        WinLogRow parts;
        BindWidgets(parts, *row);
        parts.m_Nick->SetText(record.NickName);
        parts.m_Time->SetText(record.NowTime);
        // The file keeps the bonus round's own word; the player reads it in English.
        parts.m_Prize->SetText(record.Type == BonusType ? StringTable::GetString("slot_log_bonus") : record.Type);
        parts.m_Win->SetText(ToText(record.win));
        row->SetActive(true);
    }
    // The grid is arranged once, after all the rows are in place.
    if (const Ref<Grid> grid = m_Rows->Get<Grid>())
        grid->Arrange();
}
