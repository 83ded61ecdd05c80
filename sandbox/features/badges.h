// The red dots on the hall's buttons: one word of flags for each player, sent at the logon and when it changes.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

enum class Badge : u32 {
    Mail = 1 << 0,
    WeekRank = 1 << 1,
    Gift = 1 << 2,
    Task = 1 << 3,
    Achievement = 1 << 4,
    Activity = 1 << 5,
    SignIn = 1 << 6,
    Chat = 1 << 7,
    FriendRequest = 1 << 8,
    OnlineReward = 1 << 9,
    WeekTask = 1 << 10,
    Forge = 1 << 11,
};

class Badges final : public Feature {
public:
    using Feature::Feature;

    void OnLogon(Account& account) override;
    void Set(Account& account, Badge badge, bool lit) const;
};

}  // namespace sandbox
