// The small steps that the logon logic, its windows and the session hub have in common.
#pragma once

#include <string_view>

#include "base/types.h"
#include "platform/account_data.h"

constexpr f32 LogonTipSeconds = 3;
// The country code of every phone number.
constexpr u16 PhoneZone = 86;

// The device's account store.
AccountData& Accounts();
// Saves that the next start logs on by itself.
void EnableAutoLogon();

// The loading view, until something closes it. With no key it shows one of the game's tips.
void ShowLogonWait(std::string_view textKey = {});
void CloseLogonWait();

bool IsValidAccountName(std::string_view name);
bool IsValidPassword(std::string_view password);

// Tells the player until when the account is frozen, given in seconds after 1970 in universal time.
void AnnounceFreeze(i64 endTime);
