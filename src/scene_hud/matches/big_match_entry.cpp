// Joining the big match: when it is open, what an entry costs, and the request for a seat at its table.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "hall/hall_logic.h"
#include "net/net_services.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/matches/big_match.h"

namespace {

const tagBigMonthConfig& Rules() {
    return FishConfig::Instance().m_BigMonthConfig;
}

// Puts up the loading view before the request goes out. Nothing is checked here, so a caller must
// have settled the payment or the player's consent first.
void SendJoin() {
    GlobalLoading::ShowLoading(StringTable::GetString("ohtertext258"), 0, GlobalLoading::TimeOut);
    NetServices::Instance().Send(MakeCommand<CL_Cmd_JoinTable>(BigMatch::TableType, u16{0}, u32{0}, u8{0}));
}

}  // namespace

std::optional<std::string> BigMatch::GeOpenTime() {
    const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, TableType);
    if (!table)
        return std::nullopt;
    if (table->DateOpen.empty())
        return StringTable::GetString("YuChang09");
    std::string days;
    // Commas go between days, not before the first: entries for days 1 and 3 give the texts of
    // WeekBig1 and WeekBig3 with one comma between them.
    for (const tagDateOpenInfo& entry : table->DateOpen) {
        days += days.empty() ? "" : ",";
        days += StringTable::GetString("WeekBig" + std::to_string(entry.WeekDay));
    }
    // One span of hours is shown for all the days, taken from the last entry; back() is valid
    // because an empty list has already returned. Hours 20 and 22 give "20-22", with the hour text
    // after each number.
    const tagDateOpenInfo& last = table->DateOpen.back();
    const std::string& hour = StringTable::GetString("time1");
    const std::string hours = Format("{0}{1}-{2}{1}", last.BeginHour, hour, last.EndHour);
    return KeyText("YuChang06", days, hours);
}

void BigMatch::JoinBigMatch() {
    // Signed 64-bit arithmetic lets a count above BulletCount come out negative, which the test
    // below treats like zero.
    const i64 bulletsLeft = i64{Rules().BulletCount} - Me().GetBigMatchBulletCount();
    if (bulletsLeft <= 0)
        return JoinRoom();
    // Confirming calls SendJoin directly, without CanPayEntry, because shots left from an earlier
    // entry need no new payment.
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString("ohtertext266"),
                                                     {.Clicked = {this, SendJoin}}, {});
}

bool BigMatch::CanPayEntry() {
    return Me().GetBigMatchSurplusFreeCount() > 0 || Me().GetCurrency() >= Rules().JoinDiamonds;
}

void BigMatch::JoinRoom() {
    if (CanPayEntry() && HallLogic::IsCanJoinTable(TableType))
        SendJoin();
}
