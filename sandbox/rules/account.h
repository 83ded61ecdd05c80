// One player or bot: the record that the client shows, the bag, the ways to log on, and what each feature keeps.
#pragma once

#include <array>

#include "net/protocol/commands/item.h"
#include "net/protocol/commands/role_info.h"
#include "sandbox/rules/saved.h"

namespace sandbox {

class Session;

using PasswordDigests = std::array<u32, 3>;

struct Credentials {
    std::string accountName;  // With the digests, for the logon server.
    PasswordDigests digests{};
    std::string webUserName;  // With the password, for the web service.
    std::string webPasswordDigest;
    std::string loginKey;  // Of the last web logon.
    u32 onlyId = 0;        // Lets the player into the game server once.
    u32 reconnectId = 0;   // Lets the player back in after a broken line.
    SAVED_FIELDS(accountName, digests, webUserName, webPasswordDigest, loginKey, onlyId, reconnectId)
};

struct Account {
    tagRoleInfo role;
    std::vector<tagItemInfo> items;  // Changed through the Inventory, which tells the client.
    Credentials credentials;
    bool isBot = false;
    SAVED_FIELDS(role, items, credentials, isBot)

    SavedStates states;
    Session* session = nullptr;  // The line to the game server, while the player is logged on.

    // The user id of the game server, which is also the account id of the web service.
    u32 Id() const { return role.dwUserID; }
    // Never true of a bot.
    bool IsOnline() const { return session != nullptr; }

    template <class Saved>
    Saved& State() {
        return states.Get<Saved>();
    }
};

}  // namespace sandbox
