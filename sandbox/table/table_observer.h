// How a feature takes part in play: it derives from TableObserver and calls Tables::Observe in its constructor.
#pragma once

#include <optional>
#include <vector>

#include "net/protocol/commands/game.h"
#include "sandbox/table/table_rules.h"

namespace sandbox {

class Table;
struct Account;
struct Seat;
enum class JoinRefusal : u8;  // In tables.h.

// A shot as it is about to be fired.
struct Shot {
    static constexpr u8 NoSkill = 255;

    std::vector<i16> Angles;  // One bullet or three.
    u16 LockFishID = 0;
    u8 Multiple = 1;  // It costs this many bets.
    u8 Rebounds = 0;
    u8 SkillType = NoSkill;
    bool Refused = false;
};

struct CaughtFish {
    u16 Id = 0;
    const Species* Kind = nullptr;
    i64 Gold = 0;
    u8 Package = 0;    // The chest that it carried, or LiveFish::NoPackage.
    u16 RewardId = 0;  // Only shown; whoever sets it also grants it.
    FishCatchEventType Event = FishCatchEventType::CATCH_EVENT_CATCHED;
    u16 ChainedTo = 0;  // The fish that the lightning came from.
};

using Catch = std::vector<CaughtFish>;

// Bots sit, shoot and catch like anyone else.
class TableObserver {
public:
    // Before anybody sits down.
    virtual void OnTableOpened(Table&) {}
    // May turn away a player who asks for a seat in the room, once the room's own limits are passed.
    virtual std::optional<JoinRefusal> OnEntering(const Account&, const Room&) { return std::nullopt; }
    // After each step of a table at which somebody plays.
    virtual void OnTableStep(Table&) {}

    virtual void OnSatDown(Table&, Seat&) {}
    // The player has been sent the state of the table, on sitting down or for a rebuild: add what the feature keeps.
    virtual void OnTableShown(Table&, Seat&) {}
    // The seat is still the player's.
    virtual void OnLeaving(Table&, Seat&) {}

    // May change or refuse the shot.
    virtual void OnShooting(Table&, Seat&, const NetCmdBullet& /*request*/, Shot&) {}
    virtual void OnShot(Table&, Seat&, const Shot&, i64 /*cost*/) {}

    // May change what the catch pays and drops, before anybody is told.
    virtual void OnCatching(Table&, Seat&, Catch&) {}
    // The gold is booked and the command has been sent.
    virtual void OnCaught(Table&, Seat&, const Catch&) {}

protected:
    ~TableObserver() = default;
};

}  // namespace sandbox
