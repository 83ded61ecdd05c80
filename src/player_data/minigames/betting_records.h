// The table of a banker betting game as the server reports it: what lies on each area, who is the banker, who waits
// to be, and who sits in the VIP seats. A card whose user ID is 0 is an empty place. The car and the wheel keep the
// same records; only the number of areas differs.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "net/protocol/commands/betting.h"

inline constexpr u32 NotInBankerQueue = 0xFFFFFFFF;  // -1 on the wire.
inline constexpr size_t BankerQueuePlaces = 8;
inline constexpr size_t VipSeatCount = 8;

namespace betting {

// Copies what the reply carries into `into`; places that it does not reach become empty.
template <class Value, size_t Count>
void CopyFirst(std::array<Value, Count>& into, std::span<const Value> from) {
    into.fill(Value{});
    std::copy_n(from.begin(), std::min(Count, from.size()), into.begin());
}

}  // namespace betting

// The gold that all players have bet on each area in this game.
template <size_t Areas>
struct BettingAreaTotals {
    std::array<u64, Areas> GlobelNum{};
    void SetInfo(std::span<const u64> values) { betting::CopyFirst(GlobelNum, values); }
};

struct BettingBanker {
    BettingRoleInfo UserInfo;
    u8 GameSum{};  // Games played by this banker.

    void SetInfo(const BettingRoleInfo& info, u8 gameSum) {
        UserInfo = info;
        GameSum = gameSum;
    }
    bool IsEmpty() const { return UserInfo.dwUserID == 0; }
};

struct BettingBankerQueue {
    u32 MySeatIndex = NotInBankerQueue;
    std::array<BettingRoleInfo, BankerQueuePlaces> List{};  // The next banker first.

    void SetInfo(u32 mySeatIndex, std::span<const BettingRoleInfo> list) {
        MySeatIndex = mySeatIndex;
        betting::CopyFirst(List, list);
    }
};

struct BettingVipSeats {
    std::array<BettingRoleInfo, VipSeatCount> List{};

    void SetInfo(std::span<const BettingRoleInfo> list) { betting::CopyFirst(List, list); }
};

struct BettingGameLog {
    u8 GameSum{};   // As the server counts them.
    u32 GameLog{};  // The server's history word, as received.
};
