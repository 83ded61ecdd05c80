/*
 * Tests how the sandbox binds a phone to an account and how the bound phone lets the account set
 * its sending password. The tests take the real path of a code: the guest asks for one, and the
 * helper reads it from the sandbox's text messages and puts it in the request.
 */
#include "sandbox/features/account_security.h"

#include "base/numbers.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/text_messages.h"
#include "tests/sandbox/sandbox_test.h"

namespace {

using sandbox::AccountSecurity;

class AccountSecurityTest : public SandboxTest {
protected:
    static constexpr u64 Phone = 13'800'000'000;

    CL_Cmd_BindPhone WithFreshCode(u8 kind) {
        guest.Send(MakeCommand<CL_Cmd_GetPhoneVerificationNum>(Phone));
        CL_Cmd_BindPhone request;
        request.PhoneNumber = Phone;
        request.BindNumber = Parse<u32>(box.Get<sandbox::TextMessages>().LastCode(std::to_string(Phone))).value();
        request.SecPasswordCrc1 = 7;
        request.Type = kind;
        return request;
    }
};

TEST_F(AccountSecurityTest, APhoneNeedsItsCodeBelongsToOneAccountAndIsRewardedOnce) {
    CL_Cmd_BindPhone guess = WithFreshCode(0);
    // One more than the code that was sent, so certainly a wrong one.
    ++guess.BindNumber;
    EXPECT_EQ(guest.Ask<LC_Cmd_BindPhone>(guess).ErrorID, 57);
    EXPECT_TRUE(guest.Ask<LC_Cmd_BindPhone>(WithFreshCode(0)).IsFirstBind);
    // The code is looked up by phone number, so another account can present a correct one; the
    // refusal is then about the phone, which the guest already holds.
    EXPECT_EQ(sandbox::Peer(box).Ask<LC_Cmd_BindPhone>(WithFreshCode(0)).ErrorID, 58);

    guest.Send(MakeCommand<CL_Cmd_UnBindPhone>(Phone, u16{86}, WithFreshCode(0).BindNumber));
    const auto again = guest.Ask<LC_Cmd_BindPhone>(WithFreshCode(0));
    EXPECT_EQ(again.ErrorID, 55);
    EXPECT_FALSE(again.IsFirstBind);
}

TEST_F(AccountSecurityTest, TheSendingPasswordNeedsTheBoundPhone) {
    // The same request is made before and after the binding, so the binding alone accounts for the
    // change from 56 to 0.
    EXPECT_EQ(guest.Ask<LC_Cmd_UnBindPhone>(WithFreshCode(11)).ErrorID, 56);
    guest.Send(WithFreshCode(0));
    EXPECT_EQ(guest.Ask<LC_Cmd_UnBindPhone>(WithFreshCode(11)).ErrorID, 0);
    // 7 is the first checksum that WithFreshCode puts in its requests; 8 differs from it in that
    // part alone.
    EXPECT_TRUE(AccountSecurity::IsSendPassword(guest.Me(), {7, 0, 0}));
    EXPECT_FALSE(AccountSecurity::IsSendPassword(guest.Me(), {8, 0, 0}));
}

}  // namespace
