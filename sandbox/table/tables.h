// The open tables, and the way to and from a seat: joining, leaving, and coming back after a broken line.
#pragma once

#include "net/protocol/commands/role.h"
#include "net/protocol/commands/table.h"
#include "sandbox/feature.h"
#include "sandbox/table/table.h"

namespace sandbox {

// Why a join was refused. The client has a text for each number.
enum class JoinRefusal : u8 {
    Unqualified = 0,  // The room's limits, which the client checks and explains by itself.
    WrongPassword = 1,
    Full = 2,
    AlreadySeated = 3,
    UnknownRoom = 4,
    UnknownTable = 5,
    VipTooLow = 6,
    TooFewDiamonds = 7,
};

class Tables final : public Feature {
public:
    // How long a seat waits for a player whose line has broken.
    static constexpr f32 SeatHeldSeconds = 60;

    explicit Tables(Sandbox& sandbox);

    // The observer has to last as long as anybody plays.
    void Observe(TableObserver& observer) { m_Observers.push_back(&observer); }
    // Reads the documents and the path file on first use.
    const TableContext& Context();

    Table& Open(const Room& room);
    Table* Find(u16 tableId);
    std::vector<Table*> All();
    // Null for a player in the hall.
    Table* TableOf(const Account& player);

    // Seats the player, or refuses, and answers either way. A bot gives up its seat if it must.
    bool Join(Account& player, Table& table);
    void Refuse(const Account& player, JoinRefusal why);
    // These two do nothing to a player in the hall. The second also tells the client to go.
    void Leave(Account& player);
    void Kick(Account& player, bool toLogon = false);

    bool OwnsCannon(const Account& player, u8 type);
    // A client at a table takes this as the start of a rebuild.
    void SendWholeRecord(const Account& player);

    void OnLogon(Account& player) override;
    void OnLogoff(Account& player) override;
    bool OnReconnect(Account& player) override;
    void Step() override;

    TableControls Controls;

private:
    void AnswerJoin(Account& player, const CL_Cmd_JoinTable& request);
    void AnswerLeave(Account& player, const CL_Cmd_LeaveTable&) { Leave(player); }
    void AnswerRebuild(Account& player, const CL_Cmd_ResetRoleInfo&) { Rebuild(player); }

    void JoinAnyTable(Account& player, u8 roomId);
    std::optional<JoinRefusal> CheckEntry(const Account& player, const Room& room);
    ServerSeatId MakeRoom(Table& table);
    void Rebuild(Account& player);
    Seat* SeatOf(const Account& player);
    void DropAbsentees(Table& table);

    std::vector<TableObserver*> m_Observers;
    std::optional<TableContext> m_Context;
    std::map<u16, Table> m_Tables;
};

}  // namespace sandbox
