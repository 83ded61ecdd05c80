// The small steps that the logon logic, its windows and the session hub have in common.
#pragma once

#include <string_view>

#include "base/types.h"
#include "platform/accounts/account_data.h"

constexpr f32 LogonTipSeconds = 3;
// The country code of every phone number.
constexpr u16 PhoneZone = 86;
constexpr std::size_t PhoneLength = 11;

inline AccountData& Accounts() {
    return AccountData::Instance();
}
// Saves that the next start logs on by itself.
void EnableAutoLogon();

// The loading view, until something closes it. With no key it shows one of the game's tips.
void ShowLogonWait(std::string_view textKey = {});
void CloseLogonWait();

bool IsValidAccountName(std::string_view name);
bool IsValidPassword(std::string_view password);
// The windows ask more of a new password than the servers do.
bool IsTooShortForPassword(std::string_view text);

// Tells the player until when the account is frozen, given in seconds after 1970 in universal time.
void AnnounceFreeze(i64 endTime);

// Gives an account the credentials of the web logon that was made last, for the next start.
void CopyWebLogonInto(NormalAccountInfo& account);

// From the system's secure source, for passwords. Both ends are included.
u32 SecureNumberBetween(u32 lowest, u32 highest);

// Whether an account can log on without the player typing its password.
inline bool KeepsPassword(const NormalAccountInfo& account) {
    return account.IsPassword && account.CRC1 != 0 && account.CRC2 != 0 && account.CRC3 != 0;
}
