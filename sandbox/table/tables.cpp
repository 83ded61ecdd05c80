/*
 * Opens and closes the tables and takes players in and out of them. A join passes CheckEntry, gets
 * a free seat or a bot's, is answered, and is then shown the table. Rules and paths are loaded
 * once, on first use, and shared by all tables through one context. A lost connection does not
 * empty the seat but starts a clock on it, which a reconnect stops; a fresh logon or the end of
 * that time gives the seat up. Step drives all this and removes tables that have no human player
 * left.
 */
#include "sandbox/table/tables.h"

#include "base/files.h"
#include "net/protocol/commands/logon.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// The values arrive as numbers in the join request, so their order is fixed by the protocol. A
// number outside the list is handled like TableId.
enum class JoinBy : u8 { Room, TableId, Password };

PathFile LoadPaths(const std::filesystem::path& bakedAssets) {
    const std::filesystem::path file = bakedAssets / "PathRes/NewFishData.bytes";
    const std::optional<Bytes> bytes = ReadFile(file);
    std::optional<PathFile> paths = bytes ? ReadPathFile(*bytes) : std::nullopt;
    // A missing file and a malformed one end in the same exception, which reaches whoever first
    // asks for the context.
    if (!paths)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*paths);
}

// The answers to a join and to a reconnect describe the seat by the same fields.
template <class Answer>
Answer Describe(const Table& table, const Seat& seat) {
    Answer answer;
    answer.bTableTypeID = table.Kind().Id;
    answer.BackgroundImage = table.Background;
    answer.SeatID = seat.Number();
    answer.LauncherType = seat.Cannon.Pack();
    answer.RateIndex = seat.RateIndex;
    return answer;
}

}  // namespace

SANDBOX_FEATURE(Tables);

Tables::Tables(Sandbox& sandbox) : Feature(sandbox) {
    On(&Tables::AnswerJoin);
    On(&Tables::AnswerLeave);
    On(&Tables::AnswerRebuild);
}

const TableContext& Tables::Context() {
    if (!m_Context) {
        Documents& documents = m_Sandbox.Docs();
        // Controls and the observer list go in by reference, so later switches and observers that
        // register later still reach tables that are already open.
        m_Context.emplace(m_Sandbox, Controls, m_Observers, TableRules(documents.Settings(), documents.Game()),
                          LoadPaths(m_Sandbox.Setup().assets));
    }
    return *m_Context;
}

// A table without a human player is removed by the next Step, so whoever opens one must seat
// somebody first or set KeepOpen.
Table& Tables::Open(const Room& room) {
    // Takes the lowest free id: with 1, 2 and 4 in use, the new table is 3. Id 0 is never given
    // out.
    u16 id = 1;
    while (m_Tables.contains(id))
        ++id;
    Table& table = m_Tables.try_emplace(id, id, room, Context()).first->second;
    // Comes after the insertion, so an observer can already find the table through Tables.
    table.Notify(&TableObserver::OnTableOpened);
    return table;
}

Table* Tables::Find(u16 tableId) {
    // The `::` is needed to reach the free helper, which this method's own name hides.
    return ::Find(m_Tables, tableId);
}

std::vector<Table*> Tables::All() {
    std::vector<Table*> tables;
    tables.reserve(m_Tables.size());
    for (auto& [id, table] : m_Tables)
        tables.push_back(&table);
    return tables;
}

// The first match is enough, since nobody sits twice: CheckEntry refuses the seated, and bots are
// invited only while idle.
Table* Tables::TableOf(const Account& player) {
    for (auto& [id, table] : m_Tables) {
        if (table.SeatOf(player))
            return &table;
    }
    return nullptr;
}

Seat* Tables::SeatOf(const Account& player) {
    Table* table = TableOf(player);
    return table ? table->SeatOf(player) : nullptr;
}

void Tables::AnswerJoin(Account& player, const CL_Cmd_JoinTable& request) {
    const auto by = static_cast<JoinBy>(request.Type);
    if (by == JoinBy::Room)
        return JoinAnyTable(player, request.bTableType);
    Table* table = Find(request.bTableID);
    if (!table)
        return Refuse(player, JoinRefusal::UnknownTable);
    // A private table opens only to a request by password; one by table id is refused even if it
    // carries the right password. At a table without a password, what was sent does not matter.
    if (table->Password && (by != JoinBy::Password || table->Password != request.bPassword))
        return Refuse(player, JoinRefusal::WrongPassword);
    Join(player, *table);
}

void Tables::JoinAnyTable(Account& player, u8 roomId) {
    const Room* room = ::Find(Context().Rules.Rooms, roomId);
    if (!room)
        return Refuse(player, JoinRefusal::UnknownRoom);
    // Checked before a table is looked for, so that a refused player does not cause a new one to
    // open. Join checks again, so on this way in OnEntering may run twice for one request and must
    // not count its calls.
    if (const auto refusal = CheckEntry(player, *room))
        return Refuse(player, *refusal);
    const std::vector<Table*> tables = All();
    // Only human players count here: a table with two of them and two bots is still open, because
    // a bot gives up its seat.
    const auto* open = FindIf(tables, [room](const Table* table) {
        return &table->Kind() == room && !table->Password && table->HumanCount() < SeatCount;
    });
    Join(player, open ? **open : Open(*room));
}

std::optional<JoinRefusal> Tables::CheckEntry(const Account& player, const Room& room) {
    const tagRoleInfo& role = player.role;
    if (TableOf(player))
        return JoinRefusal::AlreadySeated;
    if (role.VipLevel < room.MinVipLevel)
        return JoinRefusal::VipTooLow;
    // A newcomer starts at the room's lowest rate, so that one must be unlocked: a room for rates
    // 3 to 6 asks for rate 3.
    if (!room.Level.Admit(role.wLevel) || !room.Gold.Admit(role.dwGlobeNum) ||
        !room.Diamonds.Admit(role.dwCurrencyNum) || !Context().Rules.MayBet(role, room, room.MinRate))
        return JoinRefusal::Unqualified;
    // The first observer to object decides; those after it are not asked.
    for (TableObserver* observer : m_Observers) {
        if (const auto refusal = observer->OnEntering(player, room))
            return refusal;
    }
    return std::nullopt;
}

bool Tables::Join(Account& player, Table& table) {
    std::optional<JoinRefusal> refusal = CheckEntry(player, table.Kind());
    // Bots do not fill a table. This check also guarantees MakeRoom at least one seat to choose
    // from.
    if (!refusal && table.HumanCount() == SeatCount)
        refusal = JoinRefusal::Full;
    if (refusal) {
        Refuse(player, *refusal);
        return false;
    }

    // The cannon in the record may no longer be the player's, if the item or the VIP level is
    // gone; cannon 0 takes its place.
    const u8 cannon = OwnsCannon(player, player.role.byUsingLauncher) ? player.role.byUsingLauncher : 0;
    Seat& seat = table.Sit(MakeRoom(table), player, cannon, table.Kind().MinRate);
    auto answer = Describe<LC_Cmd_JoinTableResult>(table, seat);
    answer.Result = true;
    answer.TableID = table.Id();
    answer.RoomType = table.RoomType;
    // Sit has told only the others, so the player learns of the seat here, ahead of the fish and
    // bullets that ShowTo sends.
    Send(player, answer);
    table.ShowTo(seat);
    return true;
}

void Tables::Refuse(const Account& player, JoinRefusal why) {
    LC_Cmd_JoinTableResult answer;
    answer.ResErrorCode = ToUnderlying(why);
    Send(player, answer);
}

// The seat that a test has asked for, else a free one, else a bot's.
ServerSeatId Tables::MakeRoom(Table& table) {
    // Free seats go in before those of bots, so `front()` sends a bot away only when nothing is
    // free. The list must not be empty, which Join sees to.
    std::vector<ServerSeatId> choices = table.FreeSeats();
    for (const Seat* seat : table.Seats()) {
        if (seat->Player.isBot)
            choices.push_back(seat->Id);
    }
    // The wish is cleared even if it cannot be met, so it holds for one join only. It may name a
    // bot's seat while others are free.
    const std::optional<ServerSeatId> wanted = std::exchange(Controls.NextSeat, std::nullopt);
    const ServerSeatId chosen = wanted && Has(choices, *wanted) ? *wanted : choices.front();
    // Table::Sit throws on a taken seat, so the bot has to go first.
    if (Seat* bot = table.SeatAt(chosen))
        table.Unseat(*bot);
    return chosen;
}

void Tables::Leave(Account& player) {
    if (Table* table = TableOf(player)) {
        table->Unseat(*table->SeatOf(player));
        // Settled after Unseat, so that whatever an observer books in OnLeaving comes before it.
        table->Funds().Settle(player);
    }
}

void Tables::Kick(Account& player, bool toLogon) {
    if (!TableOf(player))
        return;
    LC_Cmd_LeaveTableByServer order;
    order.IsReturnLogon = toLogon;
    // Sent while the player is still seated; what Leave broadcasts afterwards reaches only those
    // who stay.
    Send(player, order);
    Leave(player);
}

// Needs both the VIP level and, where the cannon names one, the item. A type beyond the list is
// owned by nobody.
bool Tables::OwnsCannon(const Account& player, u8 type) {
    const Cannon* cannon = At(Context().Rules.Cannons, type);
    return cannon && player.role.VipLevel >= cannon->VipLevel &&
           (cannon->ItemId == 0 || Get<Inventory>().Count(player, cannon->ItemId) > 0);
}

void Tables::SendWholeRecord(const Account& player) {
    LC_Cmd_ResetRoleInfo record;
    record.OperateIP = Options::HostOnTheWire;
    record.RoleInfo = player.role;
    Send(player, record);
}

// The record has to come first: until it does, a rebuilding client drops every command of the table.
void Tables::Rebuild(Account& player) {
    SendWholeRecord(player);
    if (Table* table = TableOf(player))
        table->ShowTo(*table->SeatOf(player));
}

void Tables::OnLogoff(Account& player) {
    // The absent player still counts as human, so the table plays on and the seat stays taken
    // until DropAbsentees clears it.
    if (Seat* seat = SeatOf(player))
        seat->AwayFor = 0;
}

// Returns false when no seat was kept, and then sends nothing. Otherwise it stops the clock before
// the seat is described and the table sent again.
bool Tables::OnReconnect(Account& player) {
    Seat* seat = SeatOf(player);
    if (!seat)
        return false;
    seat->AwayFor.reset();
    auto answer = Describe<LC_Cmd_AccountLogonToScreen>(*TableOf(player), *seat);
    answer.RandID = player.credentials.reconnectId;
    Send(player, answer);
    Rebuild(player);
    return true;
}

// A player who logs on afresh, instead of reconnecting, starts in the hall.
void Tables::OnLogon(Account& player) {
    // Tests whether the clock is running, not its value, so a player who left a moment ago, with
    // the clock at 0, is unseated too.
    if (Seat* seat = SeatOf(player); seat && seat->AwayFor)
        TableOf(player)->Unseat(*seat);
}

void Tables::Step() {
    for (auto& [id, table] : m_Tables) {
        // Comes first, so that a table that loses its last human player here closes in this same
        // step.
        DropAbsentees(table);
        if (table.HumanCount() > 0) {
            table.Step(StepSeconds);
        } else if (!table.KeepOpen) {
            // Bots are unseated one by one, not just destroyed with the table, so that observers
            // hear OnLeaving for each.
            for (Seat* bot : table.Seats())
                table.Unseat(*bot);
        }
    }
    // Done after the loop, because erasing inside it would invalidate its iterator. A table with
    // KeepOpen survives empty but is not stepped.
    std::erase_if(m_Tables, [](const auto& entry) { return !entry.second.KeepOpen && entry.second.HumanCount() == 0; });
}

void Tables::DropAbsentees(Table& table) {
    for (Seat* seat : table.Seats()) {
        std::optional<f32>& away = seat->AwayFor;
        if (!away)
            continue;
        *away += StepSeconds;
        // Unseat destroys the seat that `away` refers to, so nothing may read it afterwards.
        if (*away >= SeatHeldSeconds)
            table.Unseat(*seat);
    }
}

}  // namespace sandbox
