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

    explicit Logon(Sandbox& sandbox);

    // Never 0, and not from the seeded dice.
    static u32 NewSecretId();

    // The logon server's two answers, for every way of logging on.
    void SendToGate(Session& session, Account& account, Kind kind);
    void Refuse(Session& session, Kind kind);

private:
    void LogonWithAccount(Session& session, const CL_Cmd_AccountLogon& request);
    void EnterGame(Session& session, const CL_Cmd_AccountOnlyID& request);
    void Reconnect(Session& session, const CL_Cmd_ResetLogonGameServer& request);

    void Admit(Session& session, Account& account);
    void SendRecord(const Account& account);
    void Welcome(Account& account);
};

}  // namespace sandbox
