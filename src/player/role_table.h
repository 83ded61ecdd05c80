// The other players at the local player's table, the table commands that no stage has taken, and the check before
// joining. The local player is never held here.
#pragma once

#include <memory>
#include <span>

#include "base/ordered_map.h"
#include "player/events/table_events.h"
#include "player/roles/table_role.h"
#include "sea/seats.h"

class RoleTable {
public:
    using Roles = OrderedMap<u32, std::shared_ptr<TableRole>>;

    // Null for nobody. Do not keep the result: the player may leave.
    TableRole* GetTableRole(u32 UserID) const;
    TableRole* GetTableRole(ClientSeatId SeatID) const;
    TableRole* GetTableRole(u8) const = delete;  // A bare seat number would pass for a user id.
    const Roles& GetTableRoleAll() const { return m_TableRole; }

    // A missing item shows its tip whatever `IsShowErrorID` says.
    TableError IsCanJoinTable(u8 TableType, bool IsShowErrorID) const;
    // The configured limit, rate index or item id behind a refusal.
    u32 GetTableErrorParam(u8 TableType, TableError Error) const;

    bool HandleCmd(const NetCmdBase& command);
    void OnClear() { ClearTableInfo(); }
    void ClearTableInfo() { m_TableRole.clear(); }

    static inline Hook<SeatView()> CurrentSeatView;
    static inline Hook<void(ClientSeatId seat)> PlayerArrived;
    static inline Hook<void()> SentBackToHall;
    static inline Hook<void(std::span<const tagTableInfo> tables)> TablesListed;
    static inline Hook<void(u8 tableType)> PrivateTableFound;

private:
    std::optional<ClientSeatId> Seat(const tagRemoteRoleInfo& record);
    void SitDown(const tagRemoteRoleInfo& record);
    void ChangeLevel(const LC_Cmd_TableChangeRoleLevel& change);
    void ChangeField(const NetCmdBase& command);
    template <class Change, class Field, class Value>
    void Apply(const NetCmdBase& command, Field Change::*field, void (RoleBase::*set)(Value));

    Roles m_TableRole;  // By user id; at most one on each seat.
};
