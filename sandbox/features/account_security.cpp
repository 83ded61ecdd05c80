/*
 * Handles the requests by which a player binds or releases a phone, sets passwords, and records a
 * legal name and an e-mail address. SendCode has a code texted to a number; UseCode, Bind and
 * Unbind then check through IsCodeOf the code that comes back with that number. The contact
 * details live in the state of Delivery, while the sending password's digests and the mark of a
 * first binding live in Security. SetPhone and SetIdentity each store a change and tell the client
 * of it.
 */
#include "sandbox/features/account_security.h"

#include "base/text.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/text_messages.h"

namespace sandbox {
namespace {

// The kinds of binding request.
constexpr u8 ForPhone = 0;
// UseCode takes any value other than these two as a request to replace the digests in the
// account's credentials.
constexpr u8 ForSendPassword = 11;

// The ErrorIDs of the replies.
constexpr u8 SendPasswordSet = 0;
constexpr u8 NameVerified = 1;
constexpr u8 CodeSent = 50;
constexpr u8 CodeNumberUnusable = 51;
constexpr u8 Done = 55;
// Bind also answers with this when the account already has a phone, whichever number was asked
// for.
constexpr u8 WrongPhone = 56;
constexpr u8 WrongCode = 57;
constexpr u8 PhoneTaken = 58;
constexpr u8 EmailBound = 100;
constexpr u8 EmailInvalid = 101;

struct Security {
    static constexpr const char* Key = "security";
    // Compared only while role.HasSendPass is set.
    PasswordDigests sendPassword{};
    // Unbinding leaves this set, so binding again earns no second reward.
    bool hasEverBound = false;
    SAVED_FIELDS(sendPassword, hasEverBound)
};

tagRoleAddressInfo& DetailsOf(Account& account) {
    return account.State<Delivery>().details;
}

// The digests and the flag must change together: IsSendPassword ignores the digests while the flag
// is clear.
void SetSendPassword(Account& account, const PasswordDigests& digests) {
    account.State<Security>().sendPassword = digests;
    account.role.HasSendPass = true;
}

}  // namespace

SANDBOX_FEATURE(AccountSecurity);

// Bind has no entry because it shares its command with UseCode, which passes the phone requests on
// to it.
AccountSecurity::AccountSecurity(Sandbox& sandbox) : Feature(sandbox) {
    On(&AccountSecurity::SendCode);
    On(&AccountSecurity::UseCode);
    On(&AccountSecurity::Unbind);
    On(&AccountSecurity::VerifyName);
    On(&AccountSecurity::BindEmail);
    On(&AccountSecurity::ChangeSendPassword);
}

u64 AccountSecurity::BoundPhone(Account& account) {
    return DetailsOf(account).Phone;
}

Account* AccountSecurity::FindByPhone(u64 phone) const {
    // Without the test of phone itself, 0 would match the first account that has none bound.
    return FindIf(m_Sandbox.Accounts().All(), [&](Account& account) { return phone && BoundPhone(account) == phone; });
}

bool AccountSecurity::IsSendPassword(Account& account, const PasswordDigests& offered) {
    return !account.role.HasSendPass || offered == account.State<Security>().sendPassword;
}

void AccountSecurity::SendCode(Account& account, const CL_Cmd_GetPhoneVerificationNum& request) {
    const bool usable = FishDataInfo::IsCanUsePhone(request.PhoneNumber);
    if (usable)
        Get<TextMessages>().SendCodeTo(std::to_string(request.PhoneNumber));
    Send(account,
         MakeCommand<LC_Cmd_GetPhoneVerificationNum>(usable ? CodeSent : CodeNumberUnusable, request.PhoneNumber));
}

bool AccountSecurity::IsCodeOf(u64 phone, u32 code) const {
    return Get<TextMessages>().IsValid(std::to_string(phone), std::to_string(code));
}

u8 AccountSecurity::JudgeOwner(Account& account, u64 phone, u32 code) const {
    // An account with no phone holds 0, so a request for phone 0 would pass the comparison if it
    // were not turned away first.
    if (phone == 0 || phone != BoundPhone(account))
        return WrongPhone;
    return IsCodeOf(phone, code) ? Done : WrongCode;
}

// A request that sets a password is answered with the unbinding reply.
void AccountSecurity::UseCode(Account& account, const CL_Cmd_BindPhone& request) {
    if (request.Type == ForPhone)
        return Bind(account, request);
    const PasswordDigests digests{request.SecPasswordCrc1, request.SecPasswordCrc2, request.SecPasswordCrc3};
    u8 outcome = JudgeOwner(account, request.PhoneNumber, request.BindNumber);
    // Only an outcome of Done changes a password. For the sending password the answer then becomes
    // 0, while the other kind is answered with 55.
    if (outcome == Done && request.Type == ForSendPassword) {
        SetSendPassword(account, digests);
        outcome = SendPasswordSet;
    } else if (outcome == Done) {
        account.credentials.digests = digests;
    }
    Send(account, MakeCommand<LC_Cmd_UnBindPhone>(outcome, request.Type));
}

void AccountSecurity::Bind(Account& account, const CL_Cmd_BindPhone& request) {
    LC_Cmd_BindPhone reply;
    reply.PhoneNumber = request.PhoneNumber;
    // The first failing test decides: an account with a phone gets 56 even if the code is wrong
    // too, and 58 is told only to a sender whose code was right.
    reply.ErrorID = BoundPhone(account) != 0                             ? WrongPhone
                    : !IsCodeOf(request.PhoneNumber, request.BindNumber) ? WrongCode
                    : FindByPhone(request.PhoneNumber)                   ? PhoneTaken
                                                                         : Done;
    if (reply.ErrorID == Done) {
        SetPhone(account, request.PhoneNumber);
        SetIdentity(account, request.Name, request.IDCard);
        // The exchange returns the old value: false at the first binding, so IsFirstBind is true
        // and the reward follows, and true at any later one.
        reply.IsFirstBind = !std::exchange(account.State<Security>().hasEverBound, true);
    }
    if (reply.IsFirstBind) {
        const pugi::xml_node system = m_Sandbox.Docs().Game().child("FishSystem");
        Get<Inventory>().GrantReward(account, system.attribute("FirstBindPhoneRewardID").as_uint());
    }
    Send(account, reply);
}

void AccountSecurity::Unbind(Account& account, const CL_Cmd_UnBindPhone& request) {
    const u8 outcome = JudgeOwner(account, request.PhoneNumber, request.BindNumber);
    if (outcome == Done)
        SetPhone(account, 0);
    Send(account, MakeCommand<LC_Cmd_UnBindPhone>(outcome, ForPhone));
}

// There is no registry to ask: every name is believed.
void AccountSecurity::VerifyName(Account& account, const CL_Cmd_RealNameVerification& request) {
    SetIdentity(account, request.Name, request.IDCard);
    Send(account, MakeCommand<LC_Cmd_RealNameVerification>(NameVerified, request.Name, request.IDCard));
}

void AccountSecurity::BindEmail(Account& account, const CL_Cmd_BindEmail& request) {
    const bool valid = Contains(request.EMail, "@");
    // An address without an @ leaves the stored one in place.
    if (valid) {
        DetailsOf(account).Email = request.EMail;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleEmail>(request.EMail));
    }
    Send(account, MakeCommand<LC_Cmd_BindEmail>(valid ? EmailBound : EmailInvalid, request.EMail));
}

// The protocol has no reply to this.
void AccountSecurity::ChangeSendPassword(Account& account, const CL_Cmd_ChangePlatformSendPass& request) {
    // While no password is set any old digests pass, so this request can also set the first one.
    if (IsSendPassword(account,
                       {request.OldSendPasswordCrc1, request.OldSendPasswordCrc2, request.OldSendPasswordCrc3}))
        SetSendPassword(account,
                        {request.NewSendPasswordCrc1, request.NewSendPasswordCrc2, request.NewSendPasswordCrc3});
}

// A phone of 0 releases the binding, after which FindByPhone no longer finds the account by its
// old number.
void AccountSecurity::SetPhone(Account& account, u64 phone) {
    DetailsOf(account).Phone = phone;
    Send(account, MakeCommand<LC_Cmd_ChangeRolePhone>(phone));
}

void AccountSecurity::SetIdentity(Account& account, const LegalNameText& name, const IdentityText& identity) {
    DetailsOf(account).Name = name;
    DetailsOf(account).IdentityID = identity;
    Send(account, MakeCommand<LC_Cmd_ChangeRoleName>(name));
    Send(account, MakeCommand<LC_Cmd_ChangeRoleEntityID>(identity));
}

}  // namespace sandbox
