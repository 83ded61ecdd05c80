// The tick counter, the wall clock and the time zone. The game reads its time here, so a test can own it; only what
// must measure real time (a transport's socket wait, a server's round-trip probe, the main loop's frame pacing) reads
// the system's steady clock itself.
#pragma once

#include <atomic>

#include "base/date_time.h"

class Clock {
public:
    // The clock in use: the system's, unless another was installed. Any thread may read it.
    static Clock& Current();
    static Clock& System();

    // Null brings the system's clock back.
    static void Install(Clock* clock);

    virtual ~Clock();

    // Milliseconds since the start; it never goes back.
    virtual i64 TickMs() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC.
    virtual TimeSpan ZoneOffset() const = 0;

    DateTime LocalNow() const { return UtcNow() + ZoneOffset(); }
    i64 UnixSeconds() const { return (UtcNow() - DateTime::UnixEpoch()).WholeSeconds(); }
};

// A clock that moves only when told to. It starts at noon on Wednesday, 18 June 2025.
class SteppedClock final : public Clock {
public:
    SteppedClock();

    void Advance(i64 milliseconds) { m_TickMs += milliseconds; }
    // Sets the wall clock; the tick counter does not notice.
    void SetUtcNow(DateTime now) { m_Start = now - TimeSpan::FromMilliseconds(m_TickMs); }
    void SetZoneOffset(TimeSpan offset) { m_ZoneOffset = offset; }

    i64 TickMs() const override { return m_TickMs; }
    DateTime UtcNow() const override { return m_Start + TimeSpan::FromMilliseconds(m_TickMs); }
    TimeSpan ZoneOffset() const override { return m_ZoneOffset; }

private:
    std::atomic<i64> m_TickMs = 0;
    DateTime m_Start;
    TimeSpan m_ZoneOffset;
};
