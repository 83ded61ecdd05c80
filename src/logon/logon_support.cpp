#include "logon/logon_support.h"

#include "base/byte_stream.h"
#include "base/clock.h"
#include "base/digest.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "net/protocol/fish_data_info.h"
#include "platform/appliction_callback.h"
#include "player/events/player_events.h"

void EnableAutoLogon() {
    AccountData& accounts = Accounts();
    accounts.AutoInfo.IsAuto = true;
    accounts.AutoInfo.IsCancellation = false;
    accounts.SavaeAutoLogin();
}

void ShowLogonWait(std::string_view textKey) {
    GlobalLoading::ShowLoading(textKey.empty() ? std::string() : StringTable::GetString(textKey));
}

void CloseLogonWait() {
    GlobalLoading::CloseLoading();
}

bool IsValidAccountName(std::string_view name) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(
        FishDataInfo::AccountNameMinLength, FishDataInfo::AccountNameLength, name, StringCheckType::SCT_AccountName);
}

bool IsValidPassword(std::string_view password) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(
        FishDataInfo::PasswordMinLength, FishDataInfo::PasswordLength, password, StringCheckType::SCT_Password);
}

bool IsTooShortForPassword(std::string_view text) {
    constexpr std::size_t Shortest = 6;
    return Utf16Length(text) < Shortest;
}

void AnnounceFreeze(i64 endTime) {
    const DateTime epoch = DateTime::UnixEpoch();
    const i64 seconds =
        std::clamp(endTime, (DateTime() - epoch).WholeSeconds(), (DateTime::Max() - epoch).WholeSeconds());
    const DateTime universal = epoch.AddSeconds(static_cast<f64>(seconds));
    Raise<tagLogonAccountFreezeEvent>(universal + Clock::Current().ZoneOffset());
    Report(UOM_Logon_Account_Freeze_2);
}

void CopyWebLogonInto(NormalAccountInfo& account) {
    const WebAccount& web = ApplictionCallback::GetInstance();
    account.LoginType = web.currentAccountLoginType;
    account.ThirdKey = web.currentAccountThirdKey;
    account.UserName = web.currentAccountUserName;
    account.Password = web.currentAccountPassword;
}

u32 SecureNumberBetween(u32 lowest, u32 highest) {
    const u64 choices = highest > lowest ? u64{highest} - lowest + 1 : 1;
    return lowest + static_cast<u32>(ByteReader(SecureRandomBytes(sizeof(u64))).Read<u64>() % choices);
}
