// The server's clock and its game day, which begins at the configured update time rather than at midnight.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class Calendar final : public Feature {
public:
    explicit Calendar(Sandbox& sandbox);

    void OnAccountCreated(Account& account) override;
    void Step() override;

    // The date of the current game day, and its number counted from 1970.
    DateTime Today() const;
    i32 DayNumber() const;

    // Raises OnNewDay if the account has not yet seen this game day.
    bool CatchUp(Account& account);
    void SendClock(const Account& account, bool isDayUpdate = false) const;

private:
    TimeSpan m_DayStart;
    i32 m_Day;
};

}  // namespace sandbox
