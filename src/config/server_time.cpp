#include "config/server_time.h"

#include "base/clock.h"
#include "base/not_built_yet.h"

DateTime ServerNow() {
    NotBuiltYet("SystemTime::GetSystemDateTime");
    return Clock::Current().LocalNow();
}
