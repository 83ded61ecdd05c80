// The mailbox. A newcomer finds a welcome with a present in it.
#pragma once

#include "net/protocol/commands/mail.h"
#include "sandbox/feature.h"

namespace sandbox {

class Mail final : public Feature {
public:
    explicit Mail(Sandbox& sandbox);

    void OnAccountCreated(Account& account) override;
    void OnNewDay(Account& account) override;

    // System mail that holds a reward of the configuration, `times` over.
    void Post(Account& receiver, const std::string& text, u16 rewardId, u32 times = 1);
    // The mail that every player of a match finds once it has ended.
    void ThankForMatch(Account& player, u8 matchId);
    // Mail from a player, with `count` of an item or with none.
    void PostFrom(const Account& sender, Account& receiver, const std::string& text, u16 itemId = 0, u32 count = 0);

private:
    void SendMailbox(Account& account, const CL_Cmd_GetUserMail&);
    void Read(Account& account, const CL_Cmd_GetMailContext& request);
    void ClaimOne(Account& account, const CL_Cmd_GetMailItem& request);
    void ClaimAll(Account& account, const CL_Cmd_GetAllMailItem& request);
    void Delete(Account& account, const CL_Cmd_DelMail& request);
    void Write(Account& account, const CL_Cmd_SendUserMail& request);

    // False when the mail has been claimed before.
    bool Claim(Account& account, tagSystemMail& mail);
    bool Claim(Account& account, tagNormalMail& mail);
    void UpdateBadge(Account& account);
};

}  // namespace sandbox
