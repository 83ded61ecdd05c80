// The ways to an account that need no web service: registering, asking for a guest's account, and arriving with the
// identity of a social network or a channel. The sandbox takes such an identity on trust.

#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/logon.h"

namespace sandbox {
namespace {

// How the client numbers the networks when it is told that a logon has made a new account.
enum class Network : u8 { WeChat = 2, QQ = 3, Wayfinder = 6, Channel = 1 };

struct SocialIdentity {
    static constexpr const char* Key = "socialIdentity";
    u8 network = 0;
    std::string openId;
    bool confirmed = false;  // The client has reported the identity to the game server too.
    SAVED_FIELDS(network, openId, confirmed)
};

std::string TextAt(const std::optional<std::vector<std::string>>& texts, std::size_t index) {
    return texts && index < texts->size() ? (*texts)[index] : "";
}

class Registration final : public Feature {
public:
    explicit Registration(Sandbox& sandbox) : Feature(sandbox) {
        On(&Registration::Register);
        On(&Registration::MakeGuest);
        On(&Registration::LogonWithWeChat);
        On(&Registration::LogonWithQQ);
        On(&Registration::LogonWithWayfinder);
        On(&Registration::LogonWithChannel);
        On(&Registration::ConfirmIdentity);
    }

private:
    void Register(Session& session, const CL_Cmd_AccountRsg& request) {
        if (request.AccountName.empty() || m_Sandbox.Accounts().FindByAccountName(request.AccountName))
            return Get<Logon>().Refuse(session, Logon::Kind::Registration);
        Account& account = m_Sandbox.CreateAccount();
        account.credentials.accountName = request.AccountName;
        account.credentials.digests = Logon::DigestsOf(request);
        Get<Logon>().SendToGate(session, account, Logon::Kind::Registration);
    }

    void MakeGuest(Session& session, const CL_Cmd_GetNewAccount& request) {
        Account& account = m_Sandbox.CreateAccount();
        account.role.IsCanResetAccount = true;
        const std::string& name = account.credentials.accountName = "guest_" + std::to_string(account.role.GameID);
        const PasswordDigests& digests = account.credentials.digests = Logon::DigestsOf(request);
        Send(session, MakeCommand<LC_Cmd_GetNewAccount>(true, name, digests[0], digests[1], digests[2]));
        Get<Logon>().SendToGate(session, account, Logon::Kind::Other);
    }

    void LogonWithWeChat(Session& session, const CL_Cmd_WeiXinLogon& request) {
        const std::string openId = TextAt(request.CodeInfo.AsciiTexts(), 0);
        Send(session, MakeCommand<LC_Cmd_WeiXinLogon>(!openId.empty()));
        LogonAs(session, Network::WeChat, openId);
    }

    void LogonWithQQ(Session& session, const CL_Cmd_QQLogon& request) {
        const std::string openId = TextAt(request.TokenInfo.AsciiTexts(), 0);
        Send(session, MakeCommand<LC_Cmd_QQLogon>(!openId.empty()));
        LogonAs(session, Network::QQ, openId);
    }

    void LogonWithWayfinder(Session& session, const CL_Cmd_WiFiLogon& request) {
        LogonAs(session, Network::Wayfinder, TextAt(request.CodeInfo.AsciiTexts(), 0));
    }

    void LogonWithChannel(Session& session, const CL_Cmd_ChannelLogon& request) {
        constexpr std::size_t UserIdItem = 2;
        const std::string userId = TextAt(request.channelInfo.Utf16Texts(), UserIdItem);
        Send(session, MakeCommand<LC_Cmd_ChannelLogon>(!userId.empty()));
        LogonAs(session, Network::Channel, userId);
    }

    void LogonAs(Session& session, Network network, const std::string& openId) {
        if (openId.empty())
            return Get<Logon>().Refuse(session, Logon::Kind::Other);
        Account* account = Find(network, openId);
        if (!account) {
            account = &m_Sandbox.CreateAccount();
            account->State<SocialIdentity>() = {.network = ToUnderlying(network), .openId = openId};
            if (network == Network::WeChat || network == Network::QQ)
                Send(session, MakeCommand<LC_Cmd_RsgNewAccount>(ToUnderlying(network)));
        }
        Get<Logon>().SendToGate(session, *account, Logon::Kind::Other);
    }

    Account* Find(Network network, const std::string& openId) {
        for (Account& account : m_Sandbox.Accounts().All()) {
            const SocialIdentity& identity = account.State<SocialIdentity>();
            if (identity.network == ToUnderlying(network) && identity.openId == openId)
                return &account;
        }
        return nullptr;
    }

    void ConfirmIdentity(Account& account, const CL_Cmd_UpdateAccount& request) {
        SocialIdentity& identity = account.State<SocialIdentity>();
        identity.confirmed =
            request.bType == identity.network && TextAt(request.Info.AsciiTexts(), 1) == identity.openId;
    }
};

SANDBOX_FEATURE(Registration);

}  // namespace
}  // namespace sandbox
