/*
 * Answers with the date and time that the shared SystemTime holds.
 */
#include "config/server_time.h"

#include "core/system_time.h"

DateTime ServerNow() {
    return SystemTime::Instance().GetSystemDateTime();
}
