/*
 * Chooses what a profile shows for fields that hang on a flag or may be empty, with a line from
 * the string table where the record gives nothing to show.
 */
#include "social/info/profile_text.h"

#include "base/format.h"
#include "core/string_table.h"
#include "player/roles/role_me.h"

namespace ProfileText {

bool IsMe(const tagQueryDetailRoleInfo& role) {
    return role.dwUserID == Me().GetUserID();
}

std::string MonthCard(const tagQueryDetailRoleInfo& role) {
    if (!role.IsInMonthCard)
        return StringTable::GetString("ohtertext65");
    if (!IsMe(role))
        return StringTable::GetString("info_month_card");
    // The date comes from Me(), not from the record, so only the player's own profile may get
    // here.
    const DateTime end = Me().GetMonthCardEndTime();
    // Month and day are not padded: 5 March 2025 gives "2025-3-5".
    return Format("{0}-{1}-{2}", end.Year(), end.Month(), end.Day());
}

std::string Signature(const tagQueryDetailRoleInfo& role) {
    const std::string signature = role.Signature;
    return signature.empty() ? StringTable::GetString("kzvInfo14") : signature;
}

std::string Address(const tagQueryDetailRoleInfo& role) {
    return role.IsShowIpAddress ? std::string(role.IPAddress) : StringTable::GetString("ohtertext66");
}

}  // namespace ProfileText
