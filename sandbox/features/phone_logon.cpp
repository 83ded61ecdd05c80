// What the logon server lets the owner of a bound phone do with a code: log on, and reset a forgotten password.

#include "net/protocol/make_command.h"
#include "sandbox/features/account_security.h"
#include "sandbox/features/logon.h"
#include "sandbox/features/text_messages.h"

namespace sandbox {
namespace {

// These numbers go out in the replies through ToUnderlying, so they belong to the protocol. A
// wrong code is 3 at logon but 57 at a reset, which is why the two enums stay apart.
enum class PhoneError : u8 { None = 0, UnknownNumber = 2, WrongCode = 3 };
enum class ResetResult : u8 { NotTheirNumber = 51, Done = 55, WrongCode = 57 };

// The Type of a reset that names the player by nickname.
constexpr u8 ByNickName = 0;

class PhoneLogon final : public Feature {
public:
    explicit PhoneLogon(Sandbox& sandbox) : Feature(sandbox) {
        On(&PhoneLogon::SendCode);
        On(&PhoneLogon::LogonWithCode);
        On(&PhoneLogon::ResetPassword);
    }

private:
    // Codes are looked up by the number written as text. SendCode turns the number into text in
    // the same way, and the two must stay alike or no code would be found.
    bool IsCodeOf(u64 phone, u32 code) const {
        return Get<TextMessages>().IsValid(std::to_string(phone), std::to_string(code));
    }

    void SendCode(Session& session, const CL_Cmd_PhoneLogon& request) {
        // No message goes to a number that is bound to no account; the client is told
        // UnknownNumber instead.
        const bool known = Get<AccountSecurity>().FindByPhone(request.PhoneNumber);
        if (known)
            Get<TextMessages>().SendCodeTo(std::to_string(request.PhoneNumber));
        const PhoneError error = known ? PhoneError::None : PhoneError::UnknownNumber;
        Send(session, MakeCommand<LC_Cmd_PhoneLogon>(request.PhoneNumber, ToUnderlying(error)));
    }

    void LogonWithCode(Session& session, const CL_Cmd_PhoneLogonCheck& request) {
        Account* account = Get<AccountSecurity>().FindByPhone(request.PhoneNumber);
        // An unbound number gets the same answer as a wrong code. The account is tested first, so
        // the code is not even looked up without one.
        if (!account || !IsCodeOf(request.PhoneNumber, request.Password))
            return Send(session, MakeCommand<LC_Cmd_PhoneLogonCheck>(false, 0u, ToUnderlying(PhoneError::WrongCode)));

        Credentials& credentials = account->credentials;
        // Logging on by phone also replaces the stored digests with those of this request. The
        // reference is bound to the stored member, so the client is sent exactly what the account
        // now holds.
        const PasswordDigests& digests = credentials.digests = Logon::DigestsOf(request);
        Send(session, MakeCommand<LC_Cmd_PhoneLogonCheck>(true, account->Id(), ToUnderlying(PhoneError::None)));
        Send(session, MakeCommand<LC_Cmd_SaveAccountInfo>(credentials.accountName, digests[0], digests[1], digests[2]));
        // Comes last, after the client has the result and the account data.
        Get<Logon>().SendToGate(session, *account, Logon::Kind::Other);
    }

    void ResetPassword(Session& session, const CL_Cmd_PhoneResetSecPwd& request) {
        AccountStore& accounts = m_Sandbox.Accounts();
        // Despite its name, NewNickName carries whatever identifies the player: a nickname when
        // Type is 0, the account name for any other Type.
        Account* account = request.Type == ByNickName ? accounts.FindByNickName(request.NewNickName)
                                                      : accounts.FindByAccountName(request.NewNickName);
        ResetResult result = ResetResult::Done;
        // Both lookups must lead to the very same account, so knowing a name is not enough. The
        // code is checked only after that, and the digests change only in the last branch; the
        // reply goes out in each case.
        if (!account || account != Get<AccountSecurity>().FindByPhone(request.PhoneNumber))
            result = ResetResult::NotTheirNumber;
        else if (!IsCodeOf(request.PhoneNumber, request.BindNumber))
            result = ResetResult::WrongCode;
        else
            account->credentials.digests = Logon::DigestsOf(request);
        Send(session, MakeCommand<LC_Cmd_PhoneResetSecPwd>(ToUnderlying(result), request.PhoneNumber));
    }
};

SANDBOX_FEATURE(PhoneLogon);

}  // namespace
}  // namespace sandbox
