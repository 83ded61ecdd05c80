// The account's phone, legal name, e-mail address and passwords, as the game server changes them. The phone codes
// are those of TextMessages.
#pragma once

#include "net/protocol/commands/operate.h"
#include "sandbox/feature.h"

namespace sandbox {

class AccountSecurity final : public Feature {
public:
    explicit AccountSecurity(Sandbox& sandbox);

    // 0 when there is none.
    static u64 BoundPhone(Account& account);
    Account* FindByPhone(u64 phone) const;
    // Whether this is the password that guards giving items away. Anything is, while none has been set.
    static bool IsSendPassword(Account& account, const PasswordDigests& offered);

private:
    void SendCode(Account& account, const CL_Cmd_GetPhoneVerificationNum& request);
    void UseCode(Account& account, const CL_Cmd_BindPhone& request);
    void Bind(Account& account, const CL_Cmd_BindPhone& request);
    void Unbind(Account& account, const CL_Cmd_UnBindPhone& request);
    void VerifyName(Account& account, const CL_Cmd_RealNameVerification& request);
    void BindEmail(Account& account, const CL_Cmd_BindEmail& request);
    void ChangeSendPassword(Account& account, const CL_Cmd_ChangePlatformSendPass& request);

    bool IsCodeOf(u64 phone, u32 code) const;
    // The ErrorID of a request that only the owner of the bound phone may make.
    u8 JudgeOwner(Account& account, u64 phone, u32 code) const;
    void SetPhone(Account& account, u64 phone);
    void SetIdentity(Account& account, const LegalNameText& name, const IdentityText& identity);
};

}  // namespace sandbox
