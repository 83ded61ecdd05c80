/*
 * Supplies the system's clock and the one pointer that decides which clock the game reads. Current
 * falls back to the system's clock while nothing is installed.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace {

namespace chrono = std::chrono;

class SystemClock final : public Clock {
public:
    // Based on the steady clock, so a change of the device's time does not move it.
    i64 TickMs() const override {
        return chrono::duration_cast<chrono::milliseconds>(chrono::steady_clock::now() - m_Start).count();
    }

    DateTime UtcNow() const override {
        const auto now = chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
        return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(now.count());
    }

    TimeSpan ZoneOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The offset is in seconds east of UTC: 7200 becomes 7,200,000 ms, or two hours.
        return TimeSpan::FromMilliseconds(local.tm_gmtoff * 1000);
    }

private:
    chrono::steady_clock::time_point m_Start = chrono::steady_clock::now();
};

// Null before any constructor runs, so Current works even during static initialisation.
constinit std::atomic<Clock*> installed = nullptr;

}  // namespace

Clock& Clock::Current() {
    // Loaded once, since another thread may change the pointer between the test and the use.
    Clock* clock = installed;
    return clock ? *clock : System();
}

Clock& Clock::System() {
    // Never deleted, so it stays usable while other statics are destroyed.
    static auto& clock = *new SystemClock;
    return clock;
}

void Clock::Install(Clock* clock) {
    installed = clock;
}

Clock::~Clock() {
    Clock* self = this;
    // Uninstalls this clock only if it is the installed one; a different clock stays in place.
    installed.compare_exchange_strong(self, nullptr);
}

// NOLINTNEXTLINE(bugprone-unchecked-optional-access): the date exists.
SteppedClock::SteppedClock() : m_Start(*DateTime::Make(2025, 6, 18, 12)) {}
