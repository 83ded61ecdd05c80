// The part of HallLogic that decides whether the player may sit at a table type.

#include "core/global_hall_ui_mgr.h"
#include "core/system_time.h"
#include "hall/hall_logic.h"
#include "hall/table_types.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"

namespace {

// Inclusive: a player whose highest unlocked bet is exactly 30 still counts as a novice.
constexpr u16 HighestNoviceBet = 30;
constexpr u8 EveryDay = 0;
// An entry's 0 already means every day, so the clock's 0 for Sunday is turned into 7 before the
// two are compared.
constexpr i32 Sunday = 7;

TableError CheckLimits(u8 type) {
    return PlayerRole::Instance().TableManager().IsCanJoinTable(type, false);
}

// The result is false on every path, so that a check can return it directly. Only a rate error on
// a known type gets its tip here, with the table's highest bet; everything else is raised as an
// event.
bool RefuseJoin(u8 type, TableError error) {
    if (const TableInfo* table = FindTableType(type); table && error == TableError::TE_MaxRateError)
        ShowTip(KeyText("ohtertext44", BetAt(table->MaxRate)), 2);
    else
        Raise<tagJoinTableEvent>(type, error);
    return false;
}

bool CheckVipLevel(const TableInfo& table) {
    if (Me().GetVipLevel() >= table.MinVipLevel)
        return true;
    ShowTip(KeyText("ohtertext196", table.MinVipLevel), 3);
    return false;
}

bool CheckNovice(u8 type) {
    // The index of the highest unlocked rate is the count less one: with 5 unlocked, the bet at
    // index 4 decides. Types other than RoomType::One pass at once.
    if (RoomType{type} != RoomType::One || BetAt(UnlockedRateCount() - 1) <= HighestNoviceBet)
        return true;
    return RefuseWithTip("ohtertext54", 2);
}

bool IsOpenAt(const tagDateOpenInfo& hours, i32 hour) {
    const bool allDay = hours.BeginHour == 0 && hours.EndHour == 0;
    // The end hour is excluded: 9 to 12 covers 9, 10 and 11, and at 12 the table is closed. Two
    // zeros mean the whole day.
    return allDay || (hours.BeginHour <= hour && hour < hours.EndHour);
}

bool SayClosed(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
    return false;
}

}  // namespace

bool HallLogic::PassesJoinChecks(u8 roomid) {
    if (const TableError error = CheckLimits(roomid); error != TableError::TE_Sucess)
        return RefuseJoin(roomid, error);
    const TableInfo* table = FindTableType(roomid);
    return table && CheckVipLevel(*table) && IsTable(roomid);
}

bool HallLogic::IsCanJoinTable(u8 roomid) {
    const TableInfo* table = FindTableType(roomid);
    if (!table)
        return RefuseJoin(roomid, TableError::TE_IsNotExists);
    const TableError error = CheckLimits(roomid);
    // A rate error is told at once. Any other limit waits until the VIP level, the novice rule and
    // the hours have passed, so a player who fails both the level and such a limit hears only of
    // the level.
    if (error == TableError::TE_MaxRateError)
        return RefuseJoin(roomid, error);
    if (!CheckVipLevel(*table) || !CheckNovice(roomid) || !IsTable(roomid))
        return false;
    return error == TableError::TE_Sucess || RefuseJoin(roomid, error);
}

bool HallLogic::IsTable(u8 roomid) {
    const TableInfo* table = FindTableType(roomid);
    // An unknown type is not refused here; the two join checks look the type up themselves before
    // they ask for its hours.
    if (!table)
        return true;
    const DateTime now = SystemTime::Instance().GetSystemDateTime();
    const i32 today = now.DayOfWeek() == 0 ? Sunday : now.DayOfWeek();

    const tagDateOpenInfo* todaysHours = nullptr;
    std::string otherDays;
    // One open entry is enough. On a Wednesday at 15 o'clock, with Wednesday 9 to 12 and a
    // Saturday entry, the hint names 9 and 12; with the Saturday entry alone it names that day.
    for (const tagDateOpenInfo& entry : table->DateOpen) {
        if (entry.WeekDay != EveryDay && entry.WeekDay != today) {
            otherDays += otherDays.empty() ? "" : "，";
            otherDays += KeyText("YuChang05", KeyText("WeekBig" + std::to_string(entry.WeekDay)));
        } else if (IsOpenAt(entry, now.Hour())) {
            return true;
        } else {
            // The last of today's entries wins: at 16 o'clock, 9 to 11 and 13 to 15 give a hint of
            // 13 to 15.
            todaysHours = &entry;
        }
    }
    if (todaysHours)
        return SayClosed(KeyText("YuChang01", todaysHours->BeginHour, todaysHours->EndHour));
    // Without any entries there is no restriction, and the type is open.
    return otherDays.empty() || SayClosed(KeyText("YuChang02", otherDays));
}
