/*
 * Keeps running totals on the player's statistics record. The game's events add to it only while
 * it is loaded, and HandleCmd replaces the record or a single balance with the server's figures. A
 * stay is timed from joining a table to leaving it. Joining clears m_IsInMonth, so
 * SetRoleJoinMonth has to come afterwards to mark the stay as a match.
 */
#include "player_data/statistics/role_game_data.h"

#include "base/numbers.h"
#include "base/utility.h"
#include "player/events/player_events.h"
#include "player/managers/manager_set.h"

namespace {

const ManagerRegistration<RoleGameData> Registration;

enum class MiniGameBalance : u8 { Slots = 1, NiuNiu = 2 };

}  // namespace

void RoleGameData::OnHandleRoleGetGlobel(i64 AddGlobel) {
    if (tagRoleGameData* data = Loaded())
        data->RoleGetGlobelSum = WrappingAdd(data->RoleGetGlobelSum, AddGlobel);
}

void RoleGameData::OnHandleRoleMonthReward(u32 RewardIndex) {
    tagRoleGameData* data = Loaded();
    if (!data)
        return;
    // Each place counts here, but only the first three also have a counter of their own.
    ++data->RoleMonthRewardSum;
    if (RewardIndex == 1)
        ++data->RoleMonthFirstSum;
    else if (RewardIndex == 2)
        ++data->RoleMonthSecondSum;
    else if (RewardIndex == 3)
        ++data->RoleMonthThreeSum;
}

void RoleGameData::OnHandleRoleSignUpMonth() {
    if (tagRoleGameData* data = Loaded())
        ++data->RoleMonthSigupSum;
}

void RoleGameData::OnHandleRoleJoinTable() {
    if (!Loaded())
        return;
    m_IsInMonth = false;
    m_LogJoinTableTime = Utility::GetTickCount();
}

void RoleGameData::OnHandleRoleLeaveTable() {
    tagRoleGameData* data = Loaded();
    if (!data)
        return;
    const u32 seconds = (Utility::GetTickCount() - m_LogJoinTableTime) / 1000;
    data->TotalGameSec += seconds;
    // Reads the flag and clears it in one step. A match of 61,900 ms adds 61 to TotalGameSec
    // alone; any other stay adds it to both sums.
    if (!std::exchange(m_IsInMonth, false))
        data->NonMonthGameSec += seconds;
}

// The words are "hours" and "minutes".
std::string RoleGameData::GetTimeStrBySec(u32 Sec) {
    return Sec >= 3600 ? std::to_string(Sec / 3600) + "小时+" : std::to_string(Sec / 60) + "分钟";
}

// From a million on, in units of ten thousand.
std::string RoleGameData::GetGoldStrBygold(i64 gold) {
    // 999,999 is written in full, while 1,239,999 becomes 123 units, as the rest is cut off.
    return gold < 1'000'000 ? std::to_string(gold) : std::to_string(gold / 10'000) + "万+";
}

bool RoleGameData::HandleCmd(const NetCmdBase& obj) {
    if (const auto* whole = obj.TryAs<LC_Cmd_GendGameData>()) {
        m_GameData.ReceiveWhole(whole->GameData);
        Raise<tagGameDataChangeEvent>();
    } else if (const auto* balance = obj.TryAs<LC_Cmd_ChangeRoleMiniGameGold>()) {
        // The cast accepts any value; a type other than 1 or 2 matches neither case and is
        // ignored.
        const MiniGameBalance game{balance->type};
        if (game == MiniGameBalance::Slots)
            m_GameData.Held().SHZGetGoldSum = balance->gold;
        else if (game == MiniGameBalance::NiuNiu)
            m_GameData.Held().NiuNiuGetGoldSum = balance->gold;
    }
    return true;
}
