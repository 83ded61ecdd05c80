/*
 * Runs the play at one table: moves fish and bullets, seats and unseats players, pays for catches,
 * and sends the clients the commands that mirror these changes. A change to a seat or to the sea
 * is made here first, and its command goes out afterwards. Observers are called along the way:
 * before a leaver's seat is cleared, before a catch is paid, and again once it has been announced.
 * The table owns its Seat objects, so a pointer or reference to one ends with Unseat.
 */
#include "sandbox/table/table.h"

#include <stdexcept>

#include "net/protocol/commands/table.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

constexpr u8 BackgroundCount = 3;

// The first fish of that type that follows a formation's path.
FishLaunch FindLaunch(const PathFile& paths, u8 fishType) {
    for (const u16 id : GroupIds(paths)) {
        const GroupDataList& group = paths.m_FishGroupList[id];
        // The path check has to come first, since `PathList[0]` is read below. A group that has
        // paths but no fish makes `at(0)` throw.
        if (group.PathList.empty() || group.GroupDataArray.at(0).FishIndex != fishType)
            continue;
        // A group for which PlanFish gives no launch is passed over, and the search goes on with
        // the next.
        if (std::optional<FishLaunch> launch = PlanFish(paths, {id, group.PathList[0], 0}, false))
            return *launch;
    }
    throw std::invalid_argument("no formation is led by fish type " + std::to_string(fishType));
}

}  // namespace

// Keeps references to the room and the context, so both must outlive the table. Backgrounds go
// round by room id: room 4 gets 4 % 3 = 1.
Table::Table(u16 id, const Room& room, const TableContext& context)
    : Background(room.Id % BackgroundCount),
      m_Id(id),
      m_Room(room),
      m_Context(context),
      m_Purse(Purse::For(room.Group, context.Host)),
      m_Shoal(context.Paths, context.Rules) {}

// Fish move before bullets, so the bullets are worked out against this step's fish. Observers come
// last and may unseat players.
void Table::Step(f32 delta) {
    m_Shoal.Update(delta);
    m_Gunnery.Update(delta);
    Notify(&TableObserver::OnTableStep);
}

Seat& Table::Sit(ServerSeatId id, Account& player, u8 cannon, u8 rateIndex) {
    if (SeatAt(id))
        throw std::logic_error("the seat is taken");
    Seat& seat = *(m_Seats[SeatIndex(id)] = std::make_unique<Seat>(id, player));
    seat.Cannon.Type = cannon;
    seat.RateIndex = rateIndex;
    // Observers come before the introductions, so what they change on the seat is already in what
    // the others are sent. The list below includes the newcomer, whom Introduce skips.
    Notify(&TableObserver::OnSatDown, seat);
    for (const Seat* other : Seats())
        Introduce(seat, *other, true);
    return seat;
}

// Destroys the seat, so the caller's reference is dead afterwards. Observers and the gunnery come
// first, while it still exists.
void Table::Unseat(Seat& seat) {
    Notify(&TableObserver::OnLeaving, seat);
    m_Gunnery.DropBulletsOf(seat.Id);

    // Both commands are filled in before the reset, because they read the seat, and sent after it,
    // so that the leaver gets neither.
    LC_Cmd_OtherUserLeave userLeaves;
    userLeaves.dwUserID = seat.Player.Id();
    NetCmdPlayerLeave seatEmpties;
    seatEmpties.Seat = seat.Number();
    m_Seats[seat.Number()].reset();
    Broadcast(userLeaves);
    Broadcast(seatEmpties);
}

Seat* Table::SeatOf(const Account& player) {
    const auto* seat = FindIf(m_Seats, [&](const auto& taken) { return taken && &taken->Player == &player; });
    return seat ? seat->get() : nullptr;
}

// The list is a copy, so a loop over it may unseat the player it has reached, as the bots and the
// check for absentees do.
std::vector<Seat*> Table::Seats() {
    std::vector<Seat*> seats;
    for (const auto& seat : m_Seats) {
        if (seat)
            seats.push_back(seat.get());
    }
    return seats;
}

std::vector<ServerSeatId> Table::FreeSeats() const {
    std::vector<ServerSeatId> free;
    std::ranges::copy_if(AllServerSeats, std::back_inserter(free), [this](auto id) { return !m_Seats[SeatIndex(id)]; });
    return free;
}

int Table::HumanCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_Seats, [](const auto& seat) { return seat && !seat->Player.isBot; }));
}

// The record has to come first: the cannon reads its balance from it.
void Table::Introduce(const Seat& seat, const Seat& viewer, bool justArrived) const {
    if (&seat == &viewer)
        return;
    m_Context.Host.Send(viewer.Player, seat.UserInfoCommand(m_Context.Rules.HighestRateOf(seat.Player.role)));
    m_Context.Host.Send(viewer.Player, seat.JoinCommand(m_Purse->Balance(seat.Player), justArrived));
}

void Table::ShowTo(Seat& viewer) {
    for (const Seat* other : Seats())
        Introduce(*other, viewer, false);
    for (const LiveFish& fish : m_Shoal.All())
        m_Context.Host.Send(viewer.Player, fish.SyncCommand());
    for (const NetCmdSyncBullet& part : m_Gunnery.SyncCommands())
        m_Context.Host.Send(viewer.Player, part);
    Notify(&TableObserver::OnTableShown, viewer);
}

void Table::Broadcast(const NetCmdBase& command, const Seat* except) const {
    for (const auto& seat : m_Seats) {
        if (seat && seat.get() != except)
            m_Context.Host.Send(seat->Player, command);
    }
}

void Table::ChangeCannon(Seat& seat, LauncherByte cannon) {
    seat.Cannon = cannon;
    // An invalid cannon changes the seat but not the record, from which the player's next join
    // takes its cannon.
    if (cannon.Valid)
        seat.Player.role.byUsingLauncher = cannon.Type;
    NetCmdChangeLauncher change;
    change.Seat = seat.Number();
    change.LauncherType = cannon.Pack();
    Broadcast(change);
}

void Table::ChangeRate(Seat& seat, u8 rateIndex) {
    seat.RateIndex = rateIndex;
    NetCmdChangeRate change;
    change.Seat = seat.Number();
    change.RateIndex = rateIndex;
    change.IsCanUseRate = true;
    Broadcast(change);
}

u16 Table::Spawn(u16 groupId, u16 pathId) {
    NetCmdFish launch;
    launch.GroupID = groupId;
    launch.PathID = pathId;
    launch.StartID = m_Shoal.Launch(groupId, pathId);
    Broadcast(launch);
    return launch.StartID;
}

LiveFish& Table::PlaceFish(u8 fishType, Motion motion) {
    FishLaunch launch = FindLaunch(m_Context.Paths, fishType);
    launch.StartTime = 0.5f;
    LiveFish* fish = m_Shoal.Add(launch);
    if (!fish)
        throw std::invalid_argument("the settings lack fish type " + std::to_string(fishType));
    if (motion == Motion::Held)
        fish->Slow({.Speed = 0, .Duration2 = 25});
    Broadcast(fish->SyncCommand());
    return *fish;
}

void Table::Kill(Seat& seat, Catch fish, const std::function<void(const Catch&)>& announce) {
    // An empty catch is still announced, but no observer hears of it.
    if (fish.empty())
        return announce(fish);
    // Observers may rewrite the gold, so they have to come before the payment: a fish at 100 that
    // one of them doubles is credited as 200.
    Notify(&TableObserver::OnCatching, seat, fish);
    for (const CaughtFish& caught : fish) {
        m_Shoal.Remove(caught.Id);
        m_Purse->Credit(seat.Player, caught.Gold);
    }
    announce(fish);
    Notify(&TableObserver::OnCaught, seat, fish);
}

}  // namespace sandbox
