// One line between a client and the sandbox. The rules fill its outbox; whatever carries the line empties it.
#pragma once

#include <deque>
#include <memory>

#include "base/types.h"

namespace sandbox {

struct Account;

enum class Server { Logon, Game };

class Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(Server server) : server(server) {}

    const Server server;
    Account* account = nullptr;  // From the game server's logon on.
    std::deque<Bytes> outbox;    // Encoded commands.
    bool isOpen = true;          // Once false, the carrier drops the line.
};

}  // namespace sandbox
