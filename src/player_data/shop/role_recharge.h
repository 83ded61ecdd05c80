// Orders that are paid for with real money.
#pragma once

#include <string_view>

#include "base/hook.h"
#include "base/types.h"

struct NetCmdBase;

class RoleRecharge {
public:
    // The offer that is made for a player's first payment.
    static constexpr u32 FirstChargeProduct = 51;

    // A payment has gone through, so the offers on show may have changed.
    static inline Hook<void()> Paid;

    // Tells the player why when the answer is no.
    bool IsCanPayByID(u32 ID);
    bool SendRecharge(u32 ID, bool IsPC);
    // Passes the app store's receipt on. False when it is empty or too long to travel.
    bool OnSendIOSRecharge(std::string_view OrderInfo);

    bool HandleCmd(const NetCmdBase& obj);
};
