/*
 * Leads a player from the password check through an optional queue to the game server, and back in
 * after a broken line. SendToGate turns the account away or lets MoveUp advance it, at once and
 * then from Step, until OpenGate hands out a one-time id. EnterGame uses up that id and issues
 * another for Reconnect. Both then call Admit before they send anything to the account, since
 * Admit attaches the session to it.
 */
#include "sandbox/features/logon.h"

#include "base/byte_stream.h"
#include "base/digest.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/calendar.h"

namespace sandbox {
namespace {

constexpr i64 QueueStepMs = 1000;

struct Ban {
    static constexpr const char* Key = "ban";
    i64 until = 0;
    SAVED_FIELDS(until)
};

}  // namespace

SANDBOX_FEATURE(Logon);

Logon::Logon(Sandbox& sandbox) : Feature(sandbox) {
    On(&Logon::LogonWithAccount);
    On(&Logon::LogonWithNickName);
    On(&Logon::EnterGame);
    On(&Logon::Reconnect);
}

u32 Logon::NewSecretId() {
    // Setting the lowest bit rules out 0, which EnterGame and Reconnect take to mean that there is
    // no id.
    return ByteReader(SecureRandomBytes(sizeof(u32))).Read<u32>() | 1;
}

void Logon::Freeze(Account& account, i64 until) {
    account.State<Ban>().until = until;
}

void Logon::LogonWithAccount(Session& session, const CL_Cmd_AccountLogon& request) {
    LogonWithPassword(session, m_Sandbox.Accounts().FindByAccountName(request.AccountName), DigestsOf(request));
}

void Logon::LogonWithNickName(Session& session, const CL_Cmd_NickLogon& request) {
    LogonWithPassword(session, m_Sandbox.Accounts().FindByNickName(request.NickName), DigestsOf(request));
}

// Zero digests stand for "no password", as bots and social accounts have it.
void Logon::LogonWithPassword(Session& session, Account* account, const PasswordDigests& digests) {
    // An unknown account and a wrong password get the same answer.
    if (account && account->credentials.digests == digests && digests != PasswordDigests{})
        SendToGate(session, *account, Kind::Account);
    else
        Refuse(session, Kind::Account);
}

void Logon::SendToGate(Session& session, Account& account, Kind kind) {
    if (TurnAway(session, account))
        return;
    Waiting waiting{session.weak_from_this(), &account, kind, Controls.QueueLength, m_Sandbox.Time().TickMs()};
    // The first move is made at once, so with no queue the gate opens right here. With a
    // QueueLength of 2 the player is told place 2 now and place 1 a second later, and the gate
    // opens after two seconds.
    if (MoveUp(waiting))
        m_Queue.push_back(waiting);
}

bool Logon::TurnAway(Session& session, Account& account) {
    const i64 frozenUntil = account.State<Ban>().until;
    // An outdated client is told so even when the account is frozen as well.
    if (Controls.ClientIsOutdated)
        Send(session, LC_Cmd_CheckVersionError());
    else if (frozenUntil > m_Sandbox.Time().UnixSeconds())
        Send(session, MakeCommand<LC_Cmd_AccountIsFreeze>(frozenUntil));
    else
        return false;
    return true;
}

void Logon::Step() {
    std::vector<Waiting> stillWaiting;
    for (Waiting& waiting : m_Queue) {
        // An entry whose time has not come stays as it is. The others stay only if MoveUp says so,
        // and move by one place per call at most.
        if (waiting.movesAt > m_Sandbox.Time().TickMs() || MoveUp(waiting))
            stillWaiting.push_back(waiting);
    }
    m_Queue = std::move(stillWaiting);
}

bool Logon::MoveUp(Waiting& waiting) {
    // The queue holds only a weak reference, so it does not keep a session alive after its player
    // has gone.
    const std::shared_ptr<Session> session = waiting.session.lock();
    if (!session || !session->isOpen)
        return false;
    if (waiting.place == 0) {
        OpenGate(*session, *waiting.account, waiting.kind);
        return false;
    }
    Send(*session, MakeCommand<LC_Cmd_LogonQueueWrite>(waiting.place, waiting.place));
    --waiting.place;
    // Counted from the time the move was due, not from now, so a late Step does not lengthen the
    // rest of the wait.
    waiting.movesAt += QueueStepMs;
    return true;
}

void Logon::OpenGate(Session& session, Account& account, Kind kind) {
    LC_Cmd_AccountOnlyID answer;
    answer.dwUserID = account.Id();
    // Replaces any id from an earlier logon, so only the latest answer opens the game server.
    answer.dwOnlyID = account.credentials.onlyId = NewSecretId();
    answer.GateIp = answer.GameIp = Options::HostOnTheWire;
    answer.GatePort = answer.GamePort = m_Sandbox.Setup().NamedGatePort();
    answer.LogonTypeID = ToUnderlying(kind);
    Send(session, answer);
}

void Logon::Refuse(Session& session, Kind kind) {
    // Only the kind is filled in; the ids, address and ports keep their defaults.
    LC_Cmd_AccountOnlyID answer;
    answer.LogonTypeID = ToUnderlying(kind);
    Send(session, answer);
}

void Logon::EnterGame(Session& session, const CL_Cmd_AccountOnlyID& request) {
    Account* account = m_Sandbox.Accounts().Find(request.dwUserID);
    // A used id is set to 0, so a request with 0 must be refused or it would match every account
    // in that state.
    if (session.server != Server::Game || !account || request.dwOnlyID == 0 ||
        request.dwOnlyID != account->credentials.onlyId)
        return Send(session, LC_Cmd_AccountOnlyIDFailed());

    account->credentials.onlyId = 0;
    // Must come before SendRecord, which delivers this id to the client as RandID.
    account->credentials.reconnectId = NewSecretId();
    Admit(session, *account);
    SendRecord(*account);
    Welcome(*account);
}

// The id stays the same, so that a reconnect whose answer was lost can be tried again.
void Logon::Reconnect(Session& session, const CL_Cmd_ResetLogonGameServer& request) {
    Account* account = m_Sandbox.Accounts().Find(request.UserID);
    if (session.server != Server::Game || !account || request.RandID == 0 ||
        request.RandID != account->credentials.reconnectId)
        return Send(session, LC_Cmd_ResetLogonGameServer());

    if (account->session != &session)
        m_Sandbox.CutLine(*account);  // We may not have noticed yet that the old line is dead.
    Admit(session, *account);
    const auto resumes = [&](const auto& feature) { return feature->OnReconnect(*account); };
    // Asks the features in turn and stops at the first that resumes the player. Only when none
    // does is the full record sent again.
    if (std::ranges::none_of(m_Sandbox.Features(), resumes))
        SendRecord(*account);
    Welcome(*account);
}

void Logon::Admit(Session& session, Account& account) {
    Get<Calendar>().CatchUp(account);
    m_Sandbox.Attach(session, account);
    m_Sandbox.Accounts().Save();
}

void Logon::SendRecord(const Account& account) {
    LC_Cmd_AccountOnlyIDSuccess success;
    success.RandID = account.credentials.reconnectId;
    success.OperateIP = Options::HostOnTheWire;
    success.RoleInfo = account.role;
    Send(account, success);
}

void Logon::Welcome(Account& account) {
    // The clock goes out before any feature acts on the logon.
    Get<Calendar>().SendClock(account);
    m_Sandbox.Notify(&Feature::OnLogon, account);
}

}  // namespace sandbox
