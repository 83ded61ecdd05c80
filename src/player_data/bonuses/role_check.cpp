/*
 * Works out sign-in figures from a bit mask in the player's record and sends the sign-in requests.
 * The replies only raise events and show messages here; the mask itself is read and never written.
 */
#include "player_data/bonuses/role_check.h"

#include <bit>

#include "base/numbers.h"
#include "config/fish_config.h"
#include "net/protocol/commands/check.h"
#include "net/protocol/make_command.h"
#include "player/events/reward_events.h"
#include "player/managers/game_day.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleCheck> Registration;

}  // namespace

bool RoleCheck::IsCheckByDay(u8 MonthDay) const {
    // Bit n stands for day n, so day 5 is bit 5 and bit 0 belongs to no day. A rotation, unlike a
    // shift, is defined for any count.
    return (std::rotr(Me().GetCheckData(), MonthDay) & 1) != 0;
}

u8 RoleCheck::GetNowDay() const {
    return static_cast<u8>(GameToday().Day());
}

u8 RoleCheck::GetTodayOfWeek() const {
    return static_cast<u8>(ServerNow().DayOfWeek());
}

u8 RoleCheck::GetMonthCheckDaySum() const {
    return static_cast<u8>(std::popcount(Me().GetCheckData()));
}

u8 RoleCheck::GetCanCheckOtherSum() const {
    // On the 10th with 6 days signed and today still open, 10 - 6 - 1 = 3 were missed. Signing
    // today gives 10 - 7 - 0, still 3.
    return Saturate<u8>(GetNowDay() - GetMonthCheckDaySum() - (IsCanCheckNowDay() ? 1 : 0));
}

bool RoleCheck::SendCheckNowDay() {
    return SendRequest(CL_Cmd_CheckNowDay());
}

bool RoleCheck::CheckOtherDay() {
    // Starts at yesterday and stops at day 1; on the 1st the decrement gives 0 and nothing is
    // sent.
    for (u8 day = GetNowDay(); --day > 0;) {
        if (!IsCheckByDay(day))
            return SendCheckOtherDay(day);
    }
    return false;
}

bool RoleCheck::SendCheckOtherDay(u8 DaySum) {
    // When the price can't be paid and the day is signed already, the price message wins.
    if (Me().GetCurrency() < FishConfig::Instance().m_CheckInfo.CheckOtherUser)
        return Refuse(UOM_Check_OtherDay_Failed_1);
    if (IsCheckByDay(DaySum))
        return Refuse(UOM_Check_OtherDay_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_CheckOtherDay>(DaySum));
}

bool RoleCheck::HandleCmd(const NetCmdBase& obj) {
    if (const auto* today = obj.TryAs<LC_Cmd_CheckNowDay>()) {
        if (today->Result)
            Raise<tagCheckCheckNowDayEvent>(today->DayRewardID, today->MonthRewardID);
        Report(today->Result ? UOM_Check_NowDay_Sucess : UOM_Check_NowDay_Failed_1);
    } else if (const auto* missed = obj.TryAs<LC_Cmd_CheckOtherDay>()) {
        if (missed->Result)
            Raise<tagCheckCheckOtherDayEvent>(missed->Day, missed->DayRewardID, missed->MonthRewardID);
        Report(missed->Result ? UOM_Check_OtherDay_Sucess : UOM_Check_OtherDay_Failed_3);
    }
    return true;
}
