/*
 * Polled with a table type, it looks up that table's opening hours and shows a single hint, with a
 * button to leave, once today's end hour has come.
 */
#include "scene_hud/bars/closing_watch.h"

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "scene_hud/bars/leave_table.h"

void ClosingWatch::UpdateTableTime(u8 tableType) {
    const TableInfo* room = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, tableType);
    if (IsBomd || !room || !HasClosed(room->DateOpen, SystemTime::Instance().GetSystemDateTime()))
        return;
    // Set before the hint is shown, so later polls stop at the first test above.
    IsBomd = true;
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString("kzv_Wait03"), LeaveButton());
}

bool ClosingWatch::HasClosed(std::span<const tagDateOpenInfo> hours, DateTime now) {
    // Sunday is 0 in the clock but 7 in the hours, where 0 matches every day.
    const i32 today = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();
    for (const tagDateOpenInfo& entry : hours) {
        if (entry.WeekDay != 0 && entry.WeekDay != today)
            continue;
        // Both hours at 0 mean no closing time, and later entries are not read.
        if (entry.BeginHour == 0 && entry.EndHour == 0)
            return false;
        // With an EndHour of 22, 21:59 is still open and 22:00 is closed.
        if (entry.EndHour <= now.Hour())
            return true;
    }
    return false;
}
