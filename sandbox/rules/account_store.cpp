/*
 * Loads all accounts and the world state in the constructor, hands out pointers into the deque
 * while the sandbox runs, and writes everything back as one JSON text. The text last read or
 * written is kept, so that Save can tell whether there is anything new. Lookups walk the accounts
 * from the oldest and return the first match.
 */
#include "sandbox/rules/account_store.h"

#include <stdexcept>

#include "base/files.h"
#include "base/text.h"

namespace sandbox {
namespace {

constexpr u32 FirstUserId = 1001;
// Game ids differ from user ids, so that mixing the two up shows.
constexpr u32 GameIdOffset = 700'000;

// The predicate may be a pointer to a field or to a method, as Bots and Online pass, since the
// filter view invokes it.
template <class Predicate>
std::vector<Account*> Those(std::deque<Account>& accounts, Predicate predicate) {
    std::vector<Account*> found;
    for (Account& account : accounts | std::views::filter(predicate))
        found.push_back(&account);
    return found;
}

}  // namespace

AccountStore::AccountStore(std::filesystem::path file) : m_File(std::move(file)) {
    if (m_File.empty() || !FileExists(m_File))
        return;
    // Text that is unreadable or malformed ends as a Json without an "accounts" array, so one
    // check below catches both.
    m_SavedText = ReadTextFile(m_File).value_or("");
    const Json saved = Json::Parse(m_SavedText).value_or(Json());
    if (!saved["accounts"].IsArray())
        throw std::runtime_error(m_File.string() + " is not a data file of the sandbox; mend or remove it");

    m_World.Load(saved["world"]);
    for (const Json& json : saved["accounts"].Items()) {
        Account& account = m_Accounts.emplace_back();
        FromJson(json, account);
        // SAVED_FIELDS leaves the states out, so they are loaded here and added by hand in Save;
        // the two must use the same key.
        account.states.Load(json["states"]);
    }
}

void AccountStore::Save() {
    if (m_File.empty())
        return;
    Json accounts = Json::Array();
    for (const Account& account : m_Accounts)
        accounts.Append(ToJson(account).Set("states", account.states.Save()));
    std::string text = Json::Object({{"world", m_World.Save()}, {"accounts", accounts}}).Dump(true);
    if (text == m_SavedText)
        return;
    if (m_File.has_parent_path())
        MakeFolders(m_File.parent_path());
    // The kept text changes only after a successful write, so a failed one is tried again at the
    // next Save.
    if (WriteFileAtomic(m_File, text, FileAccess::OwnerOnly))
        m_SavedText = std::move(text);
}

Account& AccountStore::Add() {
    // Relies on accounts being appended only: the last one has the highest id. The first gets 1001
    // and game id 701001, the second 1002 and 701002.
    const u32 userId = m_Accounts.empty() ? FirstUserId : m_Accounts.back().Id() + 1;
    Account& account = m_Accounts.emplace_back();
    account.role.dwUserID = userId;
    account.role.GameID = userId + GameIdOffset;
    return account;
}

std::vector<Account*> AccountStore::Bots() {
    return Those(m_Accounts, &Account::isBot);
}

std::vector<Account*> AccountStore::Online() {
    return Those(m_Accounts, &Account::IsOnline);
}

Account* AccountStore::Find(u32 userId) {
    return FindIf(m_Accounts, [&](const Account& account) { return account.Id() == userId; });
}

Account* AccountStore::FindByGameId(u32 gameId) {
    return FindIf(m_Accounts, [&](const Account& account) { return account.role.GameID == gameId; });
}

Account* AccountStore::FindByNickName(std::string_view nickName) {
    return FindIf(m_Accounts, [&](const Account& account) { return account.role.NickName == nickName; });
}

Account* AccountStore::FindByAccountName(std::string_view accountName) {
    return FindIf(m_Accounts, [&](const Account& account) {
        // An account without a name would otherwise match a search for an empty one.
        return !accountName.empty() && EqualsIgnoreCase(account.credentials.accountName, accountName);
    });
}

}  // namespace sandbox
