// A player that a test scripts by hand: it sends commands and web requests to a sandbox as a client would, and keeps
// what comes back. It serves as the second player beside a real client, or to try a feature with no client at all.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class Peer {
public:
    // Logs on as a new guest, by the same road as the client.
    explicit Peer(Sandbox& sandbox);
    // Logs on to an account that exists.
    Peer(Sandbox& sandbox, Account& account);
    Peer(const Peer&) = delete;
    ~Peer() { Disconnect(); }

    Account& Me() const { return *m_Account; }
    // The ID that the player's head bar shows: the id of their profile at the web service.
    std::string ShownId() const;

    void Send(const NetCmdBase& command);
    // All that has arrived since the logon, or since it was cleared.
    CommandLog& Inbox();

    // Sends a request and gives the last `Reply` that it brought. Throws when it brought none.
    template <class Reply>
    Reply Ask(const NetCmdBase& request) {
        Inbox().Clear();
        Send(request);
        return Inbox().Last<Reply>();
    }

    // The whole envelope of the web service's reply.
    Json Web(const std::string& code, const Json& parameters = Json::Object());

    void Disconnect();
    // Opens a new line and asks the game server to take the session back.
    void Reconnect();

    // A correctly signed request to the web service.
    static HttpRequest WebRequest(const Options& options, const std::string& code, const Json& parameters,
                                  const std::string& loginKey);

private:
    void Open(Server server);
    void LogOn();

    Sandbox& m_Sandbox;
    Account* m_Account = nullptr;
    std::shared_ptr<Session> m_Session;
    CommandLog m_Inbox;
};

}  // namespace sandbox
