// All accounts and the state of the world, and the one JSON file that keeps them. An account is never removed and
// never moves, so a pointer to one stays valid as long as the sandbox.
#pragma once

#include <deque>
#include <filesystem>

#include "base/containers.h"
#include "sandbox/rules/account.h"

namespace sandbox {

class AccountStore {
public:
    // Reads the file if there is one. A file that cannot be read throws, rather than being saved over.
    explicit AccountStore(std::filesystem::path file);

    // Writes the file if anything has changed.
    void Save();

    // A blank account with the next ids. Sandbox::CreateAccount also furnishes it.
    Account& Add();

    // In the order of their creation.
    std::deque<Account>& All() { return m_Accounts; }
    std::vector<Account*> Bots();
    std::vector<Account*> Online();

    Account* Find(u32 userId);
    // By the number that players see and type.
    Account* FindByGameId(u32 gameId);
    Account* FindByNickName(std::string_view nickName);
    Account* FindByAccountName(std::string_view accountName);

    // What the features keep that belongs to no account.
    SavedStates& World() { return m_World; }

private:
    std::filesystem::path m_File;
    std::string m_SavedText;
    std::deque<Account> m_Accounts;
    SavedStates m_World;
};

}  // namespace sandbox
