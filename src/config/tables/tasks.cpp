/*
 * Tests whether an activity is running and words its period for display.
 */
#include "config/tables/tasks.h"

#include "core/string_table.h"

bool tagActionConfig::IsInTime(DateTime now) const {
    // Zero must be tested first, or an endless activity would be open only at the very instant of
    // BeginTime.
    return LastHour == 0 || (now >= BeginTime && now <= BeginTime.AddHours(LastHour));
}

std::string tagActionConfig::GetActivityTime() const {
    if (LastHour == 0)
        return StringTable::GetString("ActivityText6");
    const DateTime end = BeginTime.AddHours(LastHour);
    return StringTable::Fill("ActivityText5", BeginTime.Year(), BeginTime.Month(), BeginTime.Day(),
                             BeginTime.ToString("HH:mm"), end.Year(), end.Month(), end.Day(), end.ToString("HH:mm"));
}
