// One table: four seats around a sea of fish and the bullets that fly over it. Clients never report a hit, so all of
// it is simulated here, as the bottom row sees it.
#pragma once

#include <functional>

#include "sandbox/table/gunnery.h"
#include "sandbox/table/purse.h"
#include "sandbox/table/seat.h"
#include "sandbox/table/shoal.h"
#include "sandbox/table/table_context.h"
#include "sandbox/table/table_observer.h"

namespace sandbox {

class Table : public Attachments {
public:
    enum class Motion { Swimming, Held };

    Table(u16 id, const Room& room, const TableContext& context);
    Table(const Table&) = delete;

    u16 Id() const { return m_Id; }
    const Room& Kind() const { return m_Room; }
    const TableContext& Context() const { return m_Context; }
    void Step(f32 delta);

    // Seats. Players come and go through Tables, which answers them; these two tell only the others.

    Seat& Sit(ServerSeatId id, Account& player, u8 cannon, u8 rateIndex);
    void Unseat(Seat& seat);
    Seat* SeatAt(ServerSeatId id) { return m_Seats[SeatIndex(id)].get(); }
    Seat* SeatOf(const Account& player);
    // The occupied seats, in order.
    std::vector<Seat*> Seats();
    std::vector<ServerSeatId> FreeSeats() const;
    int HumanCount() const;

    // Sends a player the others, the fish and the bullets.
    void ShowTo(Seat& viewer);
    void Broadcast(const NetCmdBase& command, const Seat* except = nullptr) const;

    // Play.

    Purse& Funds() { return *m_Purse; }
    void PlayWith(std::unique_ptr<Purse> purse) { m_Purse = std::move(purse); }
    i64 BetOf(const Seat& seat) const { return m_Context.Rules.Bets.at(seat.RateIndex); }

    // These two take values that have been checked.
    void ChangeCannon(Seat& seat, LauncherByte cannon);
    void ChangeRate(Seat& seat, u8 rateIndex);
    // False when the shot is refused or the player cannot pay for it.
    bool Fire(Seat& seat, const NetCmdBullet& request) { return m_Gunnery.Fire(seat, request); }

    // Fish.

    Shoal& Fish() { return m_Shoal; }
    // Sends a group in and returns the id of its first fish.
    u16 Spawn(u16 groupId, u16 pathId);
    // Puts one fish of a type half-way along a path, for tests. A held one keeps still for 25 seconds.
    LiveFish& PlaceFish(u8 fishType, Motion motion = Motion::Held);
    // Takes the fish out of the sea and pays for them. `announce` sends the command that shows it.
    void Kill(Seat& seat, Catch fish, const std::function<void(const Catch&)>& announce);

    template <class... Parameters, class... Arguments>
    void Notify(void (TableObserver::*event)(Table&, Parameters...), Arguments&&... arguments) {
        for (TableObserver* observer : m_Context.Observers)
            (observer->*event)(*this, arguments...);
    }

    u8 Background = 0;
    u8 RoomType = 0;              // The client's PublicRoomType.
    std::optional<u32> Password;  // Makes it a private table, which nobody is sent to unasked.
    bool KeepOpen = false;        // Otherwise it closes when no player is left.

private:
    void Introduce(const Seat& seat, const Seat& viewer, bool justArrived) const;

    u16 m_Id;
    const Room& m_Room;
    const TableContext& m_Context;
    std::unique_ptr<Purse> m_Purse;
    std::array<std::unique_ptr<Seat>, SeatCount> m_Seats;
    Shoal m_Shoal;
    Gunnery m_Gunnery{*this};
};

}  // namespace sandbox
