#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "platform/accounts/account_info.h"

// The accounts that have logged on from this device, and the settings of the automatic logon. It only stores: its
// callers decide when to read and when to save. Main thread only.
class AccountData : public Singleton<AccountData> {
public:
    // Shared, because the current account is usually an entry of the list, and outlives its removal from it.
    using Entry = std::shared_ptr<NormalAccountInfo>;
    using List = OrderedMap<std::string, Entry>;

    static constexpr std::size_t MaxAccounts = 20;

    AccountData() { Init(); }

    // 1 while the current account may still be given a name and a password.
    u8 TAG = 0;
    AutoLogonData AutoInfo;

    void Init();

    List& GetNoralAccount() { return mListAccount; }
    Entry GetAccount(const std::string& name) const;

    // The account that is logged on, or being logged on. Never null.
    const Entry& AccountInfo() const { return mAccountInfo; }
    void SetAccountInfo(Entry account);
    // Makes a fresh, cleared entry current. The stored one is left alone.
    void ClearAccountInfo();

    // The account being registered; null when there is none.
    const Entry& RegiterInfo() const { return mRegiterInfo; }
    void SetRegiterInfo(Entry account) { mRegiterInfo = std::move(account); }

    // Stores the entry, makes it current and saves. A full list refuses even a name that it holds.
    void AddLogonAccount(Entry account);
    // Stores the current account under a new name and password in place of the old ones, and saves.
    void RenameAccount(const std::string& name, u32 crc1, u32 crc2, u32 crc3);
    // Changes the stored entry that has the current account's name, if there is one. It does not save.
    void ChangeToPassword(u32 crc1, u32 crc2, u32 crc3);

    void SaveAccountData();
    // Merges the file into the list, as far as the file can be read.
    void LoadAccountData();

    void ReadAutoLogin();
    void SavaeAutoLogin() const;
    // For a log-off: resets AutoInfo and saves it.
    void ForgetAutoLogon();

private:
    u32 KEY = 0;
    u8 VER = 0;
    List mListAccount;
    Entry mAccountInfo;
    Entry mRegiterInfo = std::make_shared<NormalAccountInfo>();
};
