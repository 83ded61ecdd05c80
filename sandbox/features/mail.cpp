/*
 * Keeps two lists of mail for an account, one from the system and one from players, and answers
 * requests to list, read, claim, delete and write. Post and PostFrom add to the receiver's saved
 * Mailbox, where one counter numbers both lists. Claim pays what a mail holds and uses bIsRead as
 * the record of having done so. Whatever adds, reads, claims or deletes mail ends in UpdateBadge,
 * so the badge follows the lists.
 */
#include "sandbox/features/mail.h"

#include "base/format.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

constexpr u16 WelcomeRewardID = 5;
// A day's present, and the thanks for taking part in a match: 1000 gold each.
constexpr u16 PresentRewardID = 2;
constexpr u8 SystemKind = 0;
constexpr u8 NormalKind = 1;

struct Mailbox {
    static constexpr const char* Key = "mail";
    Tail<tagSystemMail> system;
    Tail<tagNormalMail> normal;
    // Shared by both lists and raised before use, so the first mail is 1 and an id names one mail
    // across the two. ClaimOne and Delete need this, as their requests carry an id and no kind.
    u32 lastId = 0;
    SAVED_FIELDS(system, normal, lastId)
};

// Generic, so that one predicate serves both mail types.
auto WithId(u32 mailId) {
    return [mailId](const auto& mail) { return mail.MailID == mailId; };
}

}  // namespace

SANDBOX_FEATURE(Mail);

Mail::Mail(Sandbox& sandbox) : Feature(sandbox) {
    On(&Mail::SendMailbox);
    On(&Mail::Read);
    On(&Mail::ClaimOne);
    On(&Mail::ClaimAll);
    On(&Mail::Delete);
    On(&Mail::Write);
}

void Mail::OnAccountCreated(Account& account) {
    if (!account.isBot)
        Post(account, "Welcome aboard! Here is a little something for your first voyage.", WelcomeRewardID);
}

void Mail::OnNewDay(Account& account) {
    // The sum is cut to u8 before it is compared. 250 + 1 = 251 still fits, while a limit of 255
    // would let 256 wrap to 0.
    const auto age = [](auto& mail) { mail.bDiffTime = std::min<u8>(mail.bDiffTime + 1, 250); };
    std::ranges::for_each(account.State<Mailbox>().system, age);
    std::ranges::for_each(account.State<Mailbox>().normal, age);
    // Posted after the ageing, so today's present does not start a day old.
    if (!account.isBot)
        Post(account, "A new day at sea! Here is your daily present.", PresentRewardID);
}

void Mail::ThankForMatch(Account& player, u8 matchId) {
    Post(player, "Well played in {MonthName:MonthID=" + ToText(matchId) + "}! Here is a little extra for taking part.",
         PresentRewardID);
}

void Mail::Post(Account& receiver, const std::string& text, u16 rewardId, u32 times) {
    Mailbox& box = receiver.State<Mailbox>();
    tagSystemMail& mail = box.system.emplace_back();
    mail.MailID = ++box.lastId;
    mail.Context = text;
    mail.RewardID = rewardId;
    mail.RewardSum = times;
    // An id of 0 means no reward, and Read may then mark the mail without a claim.
    mail.bIsExistsReward = rewardId != 0;
    Send(receiver, MakeCommand<LC_Cmd_AddSystemMail>(mail));
    UpdateBadge(receiver);
}

void Mail::PostFrom(const Account& sender, Account& receiver, const std::string& text, u16 itemId, u32 count) {
    Mailbox& box = receiver.State<Mailbox>();
    tagNormalMail& mail = box.normal.emplace_back();
    mail.MailID = ++box.lastId;
    mail.SrcUserID = sender.Id();
    mail.SrcFaceID = sender.role.dwFaceID;
    mail.SrcNickName = sender.role.NickName;
    mail.Context = text;
    mail.RewardID = itemId;
    mail.RewardSum = count;
    Send(receiver, MakeCommand<LC_Cmd_AddNormalMail>(mail));
    UpdateBadge(receiver);
}

void Mail::SendMailbox(Account& account, const CL_Cmd_GetUserMail&) {
    m_Sandbox.SendList<LC_Cmd_SystemMail>(account, account.State<Mailbox>().system);
    m_Sandbox.SendList<LC_Cmd_NormalMail>(account, account.State<Mailbox>().normal);
}

// Reading pays nothing: what a mail holds is paid by its claim. One flag stands for both read and claimed, so only a
// mail that holds nothing to claim is marked by reading it.
void Mail::Read(Account& account, const CL_Cmd_GetMailContext& request) {
    Mailbox& box = account.State<Mailbox>();
    if (tagSystemMail* system = FindIf(box.system, WithId(request.dwMailID))) {
        // The |= keeps a flag that a claim has already set. A plain assignment would clear it on a
        // mail with a reward, which could then be claimed again.
        system->bIsRead |= !system->bIsExistsReward;
        Send(account, MakeCommand<LC_Cmd_GetSystemMail>(*system));
    } else if (tagNormalMail* normal = FindIf(box.normal, WithId(request.dwMailID))) {
        // Here a count of 0 means that there is nothing to claim.
        normal->bIsRead |= normal->RewardSum == 0;
        Send(account, MakeCommand<LC_Cmd_GetNormalMail>(*normal));
    } else {
        Send(account, MakeCommand<LC_Cmd_GetMailError>(request.dwMailID));
    }
    UpdateBadge(account);
}

void Mail::ClaimOne(Account& account, const CL_Cmd_GetMailItem& request) {
    const auto claimIn = [&](auto& mails) {
        auto* mail = FindIf(mails, WithId(request.dwMailID));
        return mail && Claim(account, *mail);
    };
    LC_Cmd_GetMailItem reply;
    reply.dwMailID = request.dwMailID;
    // False for an unknown id as well as for a mail claimed before.
    reply.Result = claimIn(account.State<Mailbox>().system) || claimIn(account.State<Mailbox>().normal);
    Send(account, reply);
    UpdateBadge(account);
}

// Empties the chosen list, where ClaimOne leaves the mail in place. Result tells whether the list
// held any mail, not whether anything was paid: two mails claimed before give true and go without
// a second payment.
void Mail::ClaimAll(Account& account, const CL_Cmd_GetAllMailItem& request) {
    const auto empty = [&](auto& mails) {
        const bool hadAny = !mails.empty();
        for (auto& mail : std::exchange(mails, {}))
            Claim(account, mail);
        return hadAny;
    };
    Mailbox& box = account.State<Mailbox>();
    LC_Cmd_GetAllMailItem reply;
    reply.Type = request.Type;
    // A Type other than these two gives false and touches neither list.
    reply.Result = request.Type == SystemKind ? empty(box.system) : request.Type == NormalKind && empty(box.normal);
    Send(account, reply);
    UpdateBadge(account);
}

void Mail::Delete(Account& account, const CL_Cmd_DelMail& request) {
    Mailbox& box = account.State<Mailbox>();
    const auto named = WithId(request.dwMailID);
    // An unclaimed reward is lost with its mail.
    const bool deleted = std::erase_if(box.system, named) + std::erase_if(box.normal, named) != 0;
    Send(account, MakeCommand<LC_Cmd_DelMail>(request.dwMailID, deleted));
    UpdateBadge(account);
}

void Mail::Write(Account& account, const CL_Cmd_SendUserMail& request) {
    // A missing attribute reads as 0, which refuses every letter, since no size is below 0.
    const u32 room = m_Sandbox.Docs().Game().child("FishMail").attribute("UserMaxMailSum").as_uint();
    Account* receiver = m_Sandbox.Accounts().Find(request.dwDestUserID);
    // The null check must stay first, as the rest reads the receiver. Only mail from players
    // counts against the limit.
    const bool allowed = receiver && receiver != &account && receiver->State<Mailbox>().normal.size() < room &&
                         Friends::Between(*receiver, account.Id()) != Relation::BlackListed;
    if (allowed)
        PostFrom(account, *receiver, request.Context);
    Send(account, MakeCommand<LC_Cmd_SendUserMailResult>(request.dwDestUserID, allowed));
}

bool Mail::Claim(Account& account, tagSystemMail& mail) {
    // The flag is set before anything is paid, and its old value stops a second claim here.
    if (std::exchange(mail.bIsRead, true))
        return false;
    Get<Inventory>().GrantReward(account, mail.RewardID, mail.RewardSum);
    return true;
}

bool Mail::Claim(Account& account, tagNormalMail& mail) {
    if (std::exchange(mail.bIsRead, true))
        return false;
    if (mail.RewardSum != 0)
        Get<Inventory>().Grant(account, mail.RewardID, mail.RewardSum);
    return true;
}

// The badge is on while either list has a mail with bIsRead unset. A mail with a reward therefore
// keeps it on after reading, until it is claimed or deleted.
void Mail::UpdateBadge(Account& account) {
    Mailbox& box = account.State<Mailbox>();
    const auto unread = [](const auto& mail) { return !mail.bIsRead; };
    Get<Badges>().Set(account, Badge::Mail, FindIf(box.system, unread) || FindIf(box.normal, unread));
}

}  // namespace sandbox
