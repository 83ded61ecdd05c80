// What the operator's two documents say about play at a table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/types.h"
#include "base/utility.h"

namespace pugi {
class xml_node;
}

struct tagRoleInfo;

namespace sandbox {

struct Cannon {
    f32 Interval = 0;
    f32 BulletSpeed = 0;
    u8 Consume = 1;          // A shot costs this many bets.
    u32 ItemId = 0;          // The item that its owner must hold, if any.
    u8 VipLevel = 0;         // The level that it comes with, if any.
    ReductionData SlowDown;  // What it does to a fish that survives; only the freezing cannon has one.
};

enum class BossKind : u8 { None, Ordinary, Great, Called, Roaming, Fixed, Vip };

struct Species {
    u8 Type = 0;
    std::string Name;
    u16 Value = 0;
    u8 MaxCount = 0;  // No more are sent in while this many swim.
    BossKind Boss = BossKind::None;
    std::vector<u16> RandomValues;  // A catch pays one of these in place of Value, if there are any.
};

enum class RoomGroup : u16 {
    Match = 1,
    FishCoin = 11,
    Ordinary = 21,
    Torpedo = 31,
    Bomb = 41,
    BigMatch = 71,
    Vip = 81
};

// A limit of a room; the documents write an open end as -1.
struct Bounds {
    i64 Min = -1;
    i64 Max = -1;

    bool Admit(i64 value) const { return value >= Min && (Max < 0 || value <= Max); }
};

// A table type.
struct Room {
    u8 Id = 0;
    RoomGroup Group = RoomGroup::Ordinary;
    u8 MinRate = 0;
    u8 MaxRate = 0;
    u8 MinVipLevel = 0;
    Bounds Gold, Diamonds, Level;
    std::string BossName;
    bool AllowsPassword = false;
    u32 PrivatePrice = 0;  // Diamonds.
};

struct TableRules {
    // The types that the client, too, knows by number, and the two whose catch takes others along.
    static constexpr u8 FreezingCannon = 3;
    static constexpr u8 ElectricEel = 24;
    static constexpr u8 SeaMine = 25;

    // Takes the root elements of the documents.
    TableRules(const pugi::xml_node& settings, const pugi::xml_node& gameConfig);

    u8 ReboundsFor(u8 vipLevel) const;
    u8 HighestRateOf(const tagRoleInfo& role) const;
    // Whether the bet is within the room's range and the player has unlocked it.
    bool MayBet(const tagRoleInfo& role, const Room& room, u8 rateIndex) const;

    std::vector<Cannon> Cannons;  // By cannon type.
    std::vector<u16> Bets;        // By rate index.
    std::vector<Species> Fish;    // By fish type.
    std::map<u8, Room> Rooms;
    std::map<u8, u8> ExtraRebounds;  // What each VIP level adds; level 0 is what everyone has.
};

}  // namespace sandbox
