/*
 * Works out the game day from local time and resets an account's daily counters when that day
 * changes. Step watches for the change while the server runs and hands the online accounts to
 * CatchUp, which compares the day saved in LastSeen with today's and raises OnNewDay. An account
 * that is offline at the change keeps its old day, so a later CatchUp still finds the difference.
 */
#include "sandbox/features/calendar.h"

#include <utility>

#include "net/protocol/commands/role.h"

namespace sandbox {
namespace {

// The year travels as a u8 counted from here: 2024 is sent as 24.
constexpr i32 FirstYearOnTheWire = 2000;

struct LastSeen {
    static constexpr const char* Key = "lastSeen";
    i32 day = 0;
    SAVED_FIELDS(day)
};

TimeSpan ReadDayStart(Documents& documents) {
    const pugi::xml_node time = documents.Game().child("FishServerUpdateTime");
    return TimeSpan::FromHours(time.attribute("UpdateHour").as_uint()) +
           TimeSpan::FromMinutes(time.attribute("UpdateMin").as_uint());
}

}  // namespace

SANDBOX_FEATURE(Calendar);

// DayNumber reads m_DayStart, so that member must stay declared before m_Day.
Calendar::Calendar(Sandbox& sandbox) : Feature(sandbox), m_DayStart(ReadDayStart(sandbox.Docs())), m_Day(DayNumber()) {}

DateTime Calendar::Today() const {
    // With a day start of 05:00, 04:59 on 2 March still belongs to 1 March.
    return (m_Sandbox.Time().LocalNow() - m_DayStart).Date();
}

i32 Calendar::DayNumber() const {
    return (Today() - DateTime::UnixEpoch()).Days();
}

void Calendar::OnAccountCreated(Account& account) {
    // A new account has nothing to catch up on, so its first day raises no OnNewDay.
    account.State<LastSeen>().day = DayNumber();
}

bool Calendar::CatchUp(Account& account) {
    const i32 today = DayNumber();
    // Today is stored before anything else happens, so a second call on the same day does nothing.
    if (std::exchange(account.State<LastSeen>().day, today) == today)
        return false;

    // The counters that the client clears by itself when it is told of a new day.
    tagRoleInfo& role = account.role;
    role.dwGameTime = role.dwProduction = role.benefitTime = role.OnlineSecond = 0;
    role.SendGiffSum = role.AcceptGiffSum = role.benefitCount = 0;
    role.OnlineRewardStates = 0;
    // The counters are cleared first, so the features that hear of the new day already see them at
    // zero.
    m_Sandbox.Notify(&Feature::OnNewDay, account);
    return true;
}

void Calendar::Step() {
    const i32 today = DayNumber();
    if (std::exchange(m_Day, today) == today)
        return;
    for (Account* account : m_Sandbox.Accounts().Online()) {
        if (CatchUp(*account)) {
            SendClock(*account);
            SendClock(*account, true);
            Send(*account, LC_Cmd_NewDay());
        }
    }
}

void Calendar::SendClock(const Account& account, bool isDayUpdate) const {
    const DateTime now = m_Sandbox.Time().LocalNow();
    LC_Cmd_DayChange clock;
    clock.Year = Saturate<u8>(now.Year() - FirstYearOnTheWire);
    clock.Month = static_cast<u8>(now.Month());
    clock.Day = static_cast<u8>(now.Day());
    clock.Hour = static_cast<u8>(now.Hour());
    clock.Min = static_cast<u8>(now.Minute());
    clock.Sec = static_cast<u8>(now.Second());
    clock.IsDayUpdate = isDayUpdate;
    Send(account, clock);
}

}  // namespace sandbox
