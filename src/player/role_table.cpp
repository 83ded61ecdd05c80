/*
 * Keeps the records of the other players in step with the server's commands and raises events
 * about them. HandleCmd tries the command types in turn: arrivals and resets go through Seat,
 * which keeps the map to one player per seat, and whatever matches no branch ends in ChangeField.
 * Lists and lookups of tables are handed to hooks, while failures become tips. Seat numbers arrive
 * in the server's numbering and are converted with the current seat view before they are stored.
 */
#include "player/role_table.h"

#include "base/containers.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"

namespace {

const ManagerRegistration<RoleTable> Registration;

// Empty for a number that is no seat. The view is asked at each call, so the result holds for the
// view of that moment.
std::optional<ClientSeatId> ClientSeatOf(u8 number) {
    const auto seat = ToServerSeat(number);
    return seat ? std::optional(RoleTable::CurrentSeatView().ServerToClientSeat(*seat)) : std::nullopt;
}

void TakeOwnSeat(u8 number) {
    // An impossible number leaves the seat as it was.
    if (const auto seat = ClientSeatOf(number))
        Me().SetSeat(SeatIndex(*seat));
}

void LeaveByServer(bool toLogon) {
    // Logging off replaces the rest: neither the hook nor OnUserLeaveTable is called from here in
    // that case.
    if (toLogon)
        return LogicManager::Instance().LogOff();
    RoleTable::SentBackToHall();
    PlayerRole::Instance().OnUserLeaveTable();
}

void ListTables(const LC_Cmd_SmallRoom& reply) {
    CloseWaitBox();
    if (!reply.Array.empty())
        RoleTable::TablesListed(reply.Array);
}

// Both failures, of creating and of finding a private table, end here, so that the loading screen
// does not stay up for a table that will not open.
void FailPrivateTable(const std::string& tip, f32 seconds) {
    ShowTip(tip, seconds);
    GlobalLoading::CloseLoading();
}

void FindPrivateTable(const LC_CetTableType& reply) {
    CloseWaitBox();
    // 0 means found; any other code picks its text from RoomErrorText. On success the loading
    // screen is not closed here.
    if (reply.ResCode == 0)
        RoleTable::PrivateTableFound(reply.bTableTypeID);
    else
        FailPrivateTable(CodeText("RoomErrorText", reply.ResCode), 3);
}

}  // namespace

TableRole* RoleTable::GetTableRole(u32 UserID) const {
    const auto* role = Find(m_TableRole, UserID);
    return role ? role->get() : nullptr;
}

TableRole* RoleTable::GetTableRole(ClientSeatId SeatID) const {
    // The map is keyed by user id, so a seat takes a search through the entries. Seat keeps at
    // most one player on each, so the first match is the only one.
    const auto* entry =
        FindIf(m_TableRole, [&](const auto& held) { return held.second->GetSeat() == SeatIndex(SeatID); });
    return entry ? entry->second.get() : nullptr;
}

bool RoleTable::HandleCmd(const NetCmdBase& command) {
    if (const auto* arrival = command.TryAs<LC_Cmd_OtherUserInfo>()) {
        SitDown(arrival->UserInfo);
    } else if (const auto* leave = command.TryAs<LC_Cmd_OtherUserLeave>()) {
        // The erase returns how many entries went, so a player who was not held raises no event.
        if (m_TableRole.erase(leave->dwUserID))
            Raise<tagTableDelEvent>(leave->dwUserID);
    } else if (const auto* reset = command.TryAs<LC_Cmd_ResetOtherUserInfo>()) {
        // Stores the record just as an arrival does, but reports a change and does not call
        // PlayerArrived.
        if (Seat(reset->UserInfo))
            Raise<tagTableChangeEvent>(reset->UserInfo.dwUserID);
    } else if (const auto* mine = command.TryAs<LC_Cmd_MeSeatID>()) {
        TakeOwnSeat(mine->SeatID);
    } else if (const auto* removal = command.TryAs<LC_Cmd_LeaveTableByServer>()) {
        LeaveByServer(removal->IsReturnLogon);
    } else if (const auto* list = command.TryAs<LC_Cmd_SmallRoom>()) {
        ListTables(*list);
    } else if (const auto* creation = command.TryAs<LC_CreateTable>()) {
        // Only a failure is handled; a successful creation passes without effect here.
        if (!creation->Result)
            FailPrivateTable(KeyText("EC_RoleCharm_SystemError"), 2);
    } else if (const auto* lookup = command.TryAs<LC_CetTableType>()) {
        FindPrivateTable(*lookup);
    } else if (const auto* level = command.TryAs<LC_Cmd_TableChangeRoleLevel>()) {
        ChangeLevel(*level);
    } else {
        ChangeField(command);
    }
    // True even when no branch and no field matched.
    return true;
}

// Whoever was on that seat is gone. A record with an impossible seat is dropped.
std::optional<ClientSeatId> RoleTable::Seat(const tagRemoteRoleInfo& record) {
    const auto seat = ClientSeatOf(record.SeatID);
    if (!seat)
        return std::nullopt;
    // Has to come before the insertion: if user 7 arrives where user 5 sat, 5 is erased first, or
    // two entries would share the seat. On a reset in the same seat the one displaced is the
    // player himself, who is put back below.
    if (const TableRole* displaced = GetTableRole(*seat))
        m_TableRole.erase(displaced->GetUserID());
    const auto role = std::make_shared<TableRole>(record);
    role->SetSeat(SeatIndex(*seat));
    // Also covers a player who changes seats: his old entry has the same key and is replaced, so
    // nothing of him remains on the old seat.
    m_TableRole.insert_or_assign(record.dwUserID, role);
    return seat;
}

void RoleTable::SitDown(const tagRemoteRoleInfo& record) {
    if (const auto seat = Seat(record)) {
        // The record is already in the map, so the hook and the event's listeners can look the
        // newcomer up.
        PlayerArrived(*seat);
        Raise<tagTableAddEvent>(record.dwUserID);
    }
}

void RoleTable::ChangeLevel(const LC_Cmd_TableChangeRoleLevel& change) {
    TableRole* role = GetTableRole(change.dwDestUserID);
    if (!role)
        return;
    // Kept for the second event, which carries both levels; this is why the level does not go
    // through ChangeField.
    const u16 oldLevel = role->GetLevel();
    role->SetLevel(change.wLevel);
    Raise<tagTableChangeEvent>(change.dwDestUserID);
    Raise<tagTableLevelChangeEvent>(change.dwDestUserID, oldLevel, change.wLevel);
}

// Does nothing unless the command is a `Change`.
template <class Change, class Field, class Value>
void RoleTable::Apply(const NetCmdBase& command, Field Change::*field, void (RoleBase::*set)(Value)) {
    const Change* change = command.TryAs<Change>();
    // Null for a command of another type and also for a user who is not at the table; both end
    // here without an event.
    if (RoleBase* role = change ? GetTableRole(change->dwDestUserID) : nullptr) {
        (role->*set)(change->*field);
        Raise<tagTableChangeEvent>(change->dwDestUserID);
    }
}

// Each line tries its own type, so a command takes effect in one of them at most. The values
// replace what is held, including gold, fish coins and crystals, which for the local player arrive
// as amounts to add.
void RoleTable::ChangeField(const NetCmdBase& command) {
    Apply(command, &LC_Cmd_TableChangeRoleGender::bGender, &RoleBase::SetGender);
    Apply(command, &LC_Cmd_TableChangeRoleNickName::NickName, &RoleBase::SetNickName);
    Apply(command, &LC_Cmd_TableChangeRoleFaceID::dwDestFaceID, &RoleBase::SetFaceID);
    Apply(command, &LC_Cmd_TableChangeRoleGlobe::dwGlobelSum, &RoleBase::SetGlobel);
    Apply(command, &LC_Cmd_TableChangeRoleTitle::TitleID, &RoleBase::SetTitleID);
    Apply(command, &LC_Cmd_TableChangeRoleAchievementPoint::dwAchievementPoint, &RoleBase::SetAchievementPoint);
    Apply(command, &LC_Cmd_TableChangeRoleCharmValue::CharmArray, &RoleBase::SetCharmInfo);
    Apply(command, &LC_Cmd_TableChangeRoleIpAddress::IpAddress, &RoleBase::SetIPAddress);
    Apply(command, &LC_Cmd_TableChangeRoleVipLevel::VipLevel, &RoleBase::SetVipLevel);
    Apply(command, &LC_Cmd_TableChangeRoleIsInMonthCard::IsInMonthCard, &RoleBase::SetIsInMonthCard);
    Apply(command, &LC_Cmd_TableChangeRoleCurrency::dwCurrencySum, &RoleBase::SetCurrency);
    Apply(command, &LC_Cmd_TableChangeRoleMedal::dwMedalSum, &RoleBase::SetMedal);
    Apply(command, &LC_Cmd_TableChangeRoleFishCoin::FishCoin, &RoleBase::SetFishCoin);
    Apply(command, &LC_Cmd_TableChangeRoleCrystal::Crystal, &RoleBase::SetCrystal);
}
