// The slot game's win log: the big wins (a full screen, a whole bonus round) of every player on this device, newest
// first, kept in the device file "Record.dat" between runs, and the window that lists them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "minigames/slot/win_log_file.h"

class Label;

// One record's row in the list, a copy of the row template.
struct WinLogRow {
    static std::span<const WidgetField<WinLogRow>> DeclaredWidgets();

    Ref<Label> m_Nick;
    Ref<Label> m_Time;
    Ref<Label> m_Prize;
    Ref<Label> m_Win;
};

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
    Ref<Label> m_NoRecords;
};
