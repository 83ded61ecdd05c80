/*
 * Plays one player through the sandbox's own entry points for web requests, sessions and commands.
 * A new guest first gets an account through Web; then LogOn trades the credentials for a ticket at
 * the logon server and shows it at the game server. Send encodes each command, and Inbox decodes
 * the session's outbox into a log that outlasts the session. There is one session at a time, and
 * Open ends the former one.
 */
#include "sandbox/testing/peer.h"

#include <stdexcept>

#include "net/protocol/commands/logon.h"
#include "net/protocol/net_cmd_helper.h"
#include "sandbox/features/web_logon.h"

namespace sandbox {

Peer::Peer(Sandbox& sandbox) : m_Sandbox(sandbox) {
    // m_Account is still null here, so Web sends the request with NoLoginKey.
    const Json reply = Web(WebLogon::Code, Json::Object({{"type", WebLogon::GuestKind}}));
    // The login key says whose the logon is, as it does for every later request.
    const std::string loginKey = reply["data"]["login"]["loginkey"].Text();
    // A reply without a key matches nobody, not even an account whose own key is empty, and so
    // ends in the throw below.
    m_Account = FindIf(sandbox.Accounts().All(), [&](const Account& account) {
        return !loginKey.empty() && account.credentials.loginKey == loginKey;
    });
    if (!m_Account)
        throw std::runtime_error("the guest logon failed: " + reply["msg"].Text());
    LogOn();
}

Peer::Peer(Sandbox& sandbox, Account& account) : m_Sandbox(sandbox), m_Account(&account) {
    LogOn();
}

std::string Peer::ShownId() const {
    return m_Sandbox.Get<WebLogon>().Profile(*m_Account)["id"].Text();
}

void Peer::LogOn() {
    CL_Cmd_AccountLogon logon;
    const Credentials& credentials = m_Account->credentials;
    logon.AccountName = credentials.accountName;
    logon.PasswordCrc1 = credentials.digests[0];
    logon.PasswordCrc2 = credentials.digests[1];
    logon.PasswordCrc3 = credentials.digests[2];
    Open(Server::Logon);
    // Ask throws when the ticket does not come, so a refused logon also ends the constructor.
    const auto ticket = Ask<LC_Cmd_AccountOnlyID>(logon);

    CL_Cmd_AccountOnlyID enter;
    enter.dwUserID = ticket.dwUserID;
    enter.dwOnlyID = ticket.dwOnlyID;
    // Hangs up on the logon server first. The ticket has been copied into the request by then.
    Open(Server::Game);
    // The reply itself is not needed; Ask is used because it throws when there is none.
    Ask<LC_Cmd_AccountOnlyIDSuccess>(enter);
}

void Peer::Open(Server server) {
    Disconnect();
    m_Session = m_Sandbox.Connect(server);
    if (!m_Session)
        throw std::runtime_error("the sandbox is unreachable");
}

void Peer::Disconnect() {
    if (m_Session && m_Session->isOpen) {
        // Takes in what is still waiting, which would otherwise be lost with the old session.
        Inbox();
        m_Sandbox.Disconnect(*m_Session);
    }
}

void Peer::Reconnect() {
    CL_Cmd_ResetLogonGameServer request;
    request.UserID = m_Account->Id();
    request.RandID = m_Account->credentials.reconnectId;
    Open(Server::Game);
    // Sent without Ask, so a refusal does not throw. The caller finds the answer in Inbox.
    Send(request);
}

void Peer::Send(const NetCmdBase& command) {
    Account* player = m_Sandbox.TryPlayer();
    m_Sandbox.OnCommand(*m_Session, Sandbox::Encode(command));
    m_Sandbox.SetPlayer(player);  // A peer's logon does not make it the player under test.
}

CommandLog& Peer::Inbox() {
    for (; !m_Session->outbox.empty(); m_Session->outbox.pop_front()) {
        // Bytes that do not decode are left out of the log without notice.
        if (auto command = NetCmdHelper::ByteToCmd(m_Session->outbox.front()))
            m_Inbox.Add({m_Account->Id(), std::move(command)});
    }
    return m_Inbox;
}

Json Peer::Web(const std::string& code, const Json& parameters) {
    const std::string loginKey = m_Account ? m_Account->credentials.loginKey : WebForm::NoLoginKey;
    const HttpReply reply = m_Sandbox.OnHttp(WebRequest(m_Sandbox.Setup(), code, parameters, loginKey));
    // A body that is not valid JSON gives an empty Json instead of an error.
    return Json::Parse(reply.body).value_or(Json());
}

HttpRequest Peer::WebRequest(const Options& options, const std::string& code, const Json& parameters,
                             const std::string& loginKey) {
    HttpRequest request("POST", WebForm::Path);
    request.fields = {{"appkey", options.appKey},
                      {"bizparams", parameters.Dump()},
                      {"interno", code},
                      {"timestamp", "1750248000000"},
                      {"vid", "PEER"},
                      {"version", "1.3.0"},
                      {"loginkey", loginKey},
                      {"language", "cn"}};
    // The signature is made from the filled request, so it comes last. A test that changes a field
    // afterwards has to sign again.
    request.fields["sign"] = WebForm::Signature(request);
    return request;
}

}  // namespace sandbox
