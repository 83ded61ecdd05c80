#include "config/tables/tasks.h"

#include "base/not_built_yet.h"

bool tagActionConfig::IsInTime(DateTime now) const {
    return LastHour == 0 || (now >= BeginTime && now <= BeginTime.AddHours(LastHour));
}

std::string tagActionConfig::GetActivityTime() const {
    NotBuiltYet("StringTable::GetString");
    return {};
}
