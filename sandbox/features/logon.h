// The road into the game: the logon server checks an account and hands out a one-time id, the game server takes that
// id and sends the player's record, and after a broken line it takes the session back.
#pragma once

#include "net/protocol/commands/logon.h"
#include "sandbox/feature.h"

namespace sandbox {

class Logon final : public Feature {
public:
    // The LogonTypeID of the logon server's answer, by which the client chooses its message.
    enum class Kind : u8 { Account = 1, Registration = 2, Other = 3 };

    // The trouble that a test can ask for.
    struct Obstacles {
        u32 QueueLength = 0;  // Each logon starts at this place in the queue, and moves up one a second.
        bool ClientIsOutdated = false;
    };
    Obstacles Controls;

    explicit Logon(Sandbox& sandbox);

    // Never 0, and not from the seeded dice.
    static u32 NewSecretId();

    // Keeps the account out until that many seconds after 1970, in universal time.
    static void Freeze(Account& account, i64 until);

    template <class Record>
    static PasswordDigests DigestsOf(const Record& request) {
        return {request.PasswordCrc1, request.PasswordCrc2, request.PasswordCrc3};
    }

    // The logon server's two answers, for every way of logging on. The first also applies the queue and the bans.
    void SendToGate(Session& session, Account& account, Kind kind);
    void Refuse(Session& session, Kind kind);

    void Step() override;

private:
    struct Waiting {
        std::weak_ptr<Session> session;
        Account* account;
        Kind kind;
        u32 place;
        i64 movesAt;
    };

    bool TurnAway(Session& session, Account& account);
    // False once the player has left the queue, by the gate or by hanging up.
    bool MoveUp(Waiting& waiting);
    void OpenGate(Session& session, Account& account, Kind kind);

    void LogonWithPassword(Session& session, Account* account, const PasswordDigests& digests);
    void LogonWithNickName(Session& session, const CL_Cmd_NickLogon& request);
    void LogonWithAccount(Session& session, const CL_Cmd_AccountLogon& request);
    void EnterGame(Session& session, const CL_Cmd_AccountOnlyID& request);
    void Reconnect(Session& session, const CL_Cmd_ResetLogonGameServer& request);

    void Admit(Session& session, Account& account);
    void SendRecord(const Account& account);
    void Welcome(Account& account);

    std::vector<Waiting> m_Queue;
};

}  // namespace sandbox
