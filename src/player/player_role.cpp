/*
 * Makes the managers and the network handler, then passes on to several managers what concerns
 * them together: game events, credits, leaving a table, log-off, a reset and a new day. Game
 * events go to tasks, achievements and activities in that order. The credits change the role's own
 * record and raise one change event. Clearing and resetting run through explicit manager lists, so
 * a new manager takes part only once it is named there.
 */
#include "player/player_role.h"

#include <filesystem>

#include "base/numbers.h"
#include "config/server_time.h"
#include "core/runtime_info.h"
#include "net/net_services.h"
#include "player/client_msg_handle.h"
#include "player/conditions/role_achievement.h"
#include "player/conditions/role_action.h"
#include "player/conditions/role_task.h"
#include "player/events/player_events.h"
#include "player/role_info.h"
#include "player/saved_lists.h"
#include "player_data/gifts/role_giff.h"
#include "player_data/matches/role_month.h"
#include "player_data/ranks/role_rank.h"

namespace {

// Reads and writes through the accessor pair, so one body serves each currency. A negative amount
// subtracts, and no lower bound is tested here.
template <class Amount>
void AddToMine(Amount (RoleMe::*get)() const, void (RoleMe::*set)(Amount), Amount amount) {
    if (amount == 0)
        return;
    RoleMe& me = Me();
    (me.*set)(WrappingAdd((me.*get)(), amount));
    Raise<tagRoleChangeEvent>();
}

}  // namespace

// m_Managers is declared before m_NetMsgHandle, so the managers already exist when the handler
// receives *this.
PlayerRole::PlayerRole() : m_NetMsgHandle(std::make_unique<ClientMsgHandle>(*this)) {
    NetServices::Instance().SetFinalHandler(m_NetMsgHandle.get());
}

// Defined here because unique_ptr needs the complete ClientMsgHandle to delete it.
PlayerRole::~PlayerRole() = default;

void PlayerRole::OnClearTempFile() {
    const DateTime now = ServerNow();
    for (const std::filesystem::path file : RuntimeInfo::GetLocalFiles()) {
        // With an error code, remove does not throw: a file that cannot be deleted stays, and the
        // loop goes on.
        std::error_code ignored;
        if (IsStaleListFile(file.filename().string(), now))
            std::filesystem::remove(file, ignored);
    }
}

void PlayerRole::HandleEvent(EventTargetType EventID, u32 BindParam, u64 Param) {
    const auto bind = static_cast<i32>(BindParam);
    const auto value = static_cast<i64>(Param);
    TaskManager().OnHandleEvent(EventID, bind, value);
    AchievementManager().OnHandleEvent(EventID, bind, value);
    ActionManager().OnHandleEvent(EventID, bind, value);
}

void PlayerRole::UpdateRoleEventHandle() {
    // A negative total survives the trip: -5 becomes a huge u64 here, and HandleEvent's cast to
    // i64 makes it -5 again.
    HandleEvent(ET_MaxGlobelSum, 0, static_cast<u64>(Me().GetGlobel()));
    HandleEvent(ET_ToLevel, 0, Me().GetLevel());
    HandleEvent(ET_MaxCurren, 0, Me().GetCurrency());
}

void PlayerRole::OnAddUserExp(u32 Exp) {
    AddToMine(&RoleMe::GetExp, &RoleMe::SetExp, Exp);
}

void PlayerRole::AddGlobel(i64 amount) {
    AddToMine(&RoleMe::GetGlobel, &RoleMe::SetGlobel, amount);
}

void PlayerRole::AddFishCoin(i64 amount) {
    AddToMine(&RoleMe::GetFishCoin, &RoleMe::SetFishCoin, amount);
}

void PlayerRole::AddCrystal(i64 amount) {
    AddToMine(&RoleMe::GetCrystal, &RoleMe::SetCrystal, amount);
}

void PlayerRole::OnUserLeaveTable() {
    Me().SetSeat(RoleMe::NoSeat);
    m_Managers.OnClear<RoleTable, RoleChest>();
    // Told before the month info is dropped below.
    MonthManager().OnLeaveTable();
    Me().SetMonthInfo(std::nullopt);
}

void PlayerRole::OnUserLogout() {
    // The leading :: is needed where an accessor of PlayerRole has the same name as the class.
    m_Managers.OnClear<::RoleInfo, RoleItem, RoleRelation, RoleMail, RoleTaskManager, RoleAchievementManager,
                       RoleActionManager, RoleEntity, RoleGiff, RoleQuery, RoleTable, RoleTitle, RoleChest, RoleShop,
                       RoleMonth, RoleRank, ::RoleOnlineReward, ::RoleGameData, ::RolePackage, ::RoleLauncher,
                       ::RoleAnnouncement, ::RoleOperate, ::RoleStatesMessage, ::RoleLottery, ::RoleChar,
                       ::RoleRelationRequest>();
}

void PlayerRole::OnRoleResetOtherInfo() {
    // RoleInfo is not in the list, so this call leaves the newly received record alone.
    m_Managers.ResetInfo<RoleAchievementManager, RoleActionManager, RoleEntity, ::RoleGameData, RoleItem, RoleMail,
                         RoleRank, RoleRelation, RoleTaskManager, ::RoleAnnouncement, RoleMonth, ::RoleChar>();
}

void PlayerRole::UpdateDayByServer() {
    RoleInfo().UpdateDayByServer();
    GiffManager().OnDayChange();
    RankManager().OnDayChange();
}
