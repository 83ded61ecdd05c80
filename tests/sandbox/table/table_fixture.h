// A sandbox on a stepped clock whose tables start empty, with no bots and no fish but those that a test asks for.
#pragma once

#include <gmock/gmock.h>

#include "sandbox/table/tables.h"
#include "sandbox/testing/peer.h"
#include "sea/aim.h"

namespace sandbox {

class TableFixture : public testing::Test {
protected:
    static constexpr u8 Clownfish = 2;
    static constexpr u8 Turtle = 17;
    static constexpr u8 GoldenShark = 100;

    TableFixture() { tables.Controls = {.Bots = false, .Spawning = false}; }

    static CL_Cmd_JoinTable JoinRoom(u8 room = 0) {
        CL_Cmd_JoinTable request;
        request.bTableType = room;
        return request;
    }

    // The join is answered within Send, so no Run is needed before the lookup. A peer that already
    // sits gets its present table back, whatever the room. It throws because the ASSERT macros
    // need a function that returns void.
    Table& Sit(Peer& peer, u8 room = 0) {
        peer.Send(JoinRoom(room));
        if (Table* table = tables.TableOf(peer.Me()))
            return *table;
        throw std::runtime_error("the join was refused");
    }

    // The peer must be seated, for neither lookup is checked.
    Seat& SeatOf(const Peer& peer) { return *tables.TableOf(peer.Me())->SeatOf(peer.Me()); }

    void Run(f32 seconds) {
        // Rounds to the nearest step, so that a quotient of 2.9999 still gives 3; less than half a
        // step runs none.
        for (long step = std::lround(seconds / Feature::StepSeconds); step > 0; --step) {
            clock.Advance(Feature::StepMs);
            box.Tick();
        }
    }

    // Needs a seated peer, since the angle is reckoned from the seat's anchor.
    void FireAt(Peer& peer, const Vec2& spot, u16 lockedFish = 0) {
        NetCmdBullet request;
        request.Degree = AimAt(SeatOf(peer).Anchor(), spot);
        request.LockFishID = lockedFish;
        peer.Send(request);
    }

    static void ChooseCannon(Peer& peer, u8 type) {
        NetCmdChangeLauncherType request;
        request.LauncherType = type;
        peer.Send(request);
    }

    // Writes straight to the account, one bit for each bet from 0 through highest: 25 sets 26
    // bits.
    static void UnlockRates(Peer& peer, u8 highest) {
        for (u8 rate = 0; rate <= highest; ++rate)
            int256Function::SetBitStates(peer.Me().role.RateValue, rate, true);
    }

    // The order of these members matters: box is built on clock, then tables and ann on box.
    SteppedClock clock;
    Sandbox box{{.recordTraffic = false}, clock};
    Tables& tables = box.Get<Tables>();
    Peer ann{box};
};

}  // namespace sandbox
