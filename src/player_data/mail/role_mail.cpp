/*
 * Keeps the player's two mail lists in step with the server. The request methods send a command
 * and leave the held mail alone; HandleCmd later sorts the replies by type and edits the list
 * concerned, then raises events or calls hooks. One request fetches both lists, and only the
 * system list records that it was made and answered, so the normal list leans on that state. The
 * helpers are templates because both mail types use the same field names.
 */
#include "player_data/mail/role_mail.h"

#include "base/containers.h"
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_states_message.h"
#include "player_data/days_ago.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleMail> Registration;

// The only refusal of a claim that is shown.
constexpr u8 OverHoldingLimit = 11;

bool IsNewMailFlagged() {
    return PlayerRole::Instance().RoleStatesMessage().GetMailStates();
}

// The lambda holds its own copy of the id, so it stays valid after this call returns.
auto WithId(u32 mailId) {
    return [mailId](const auto& mail) { return mail.MailID == mailId; };
}

// The game attaches a reward of the configuration, a player an item.
RewardElement AttachmentOf(const tagSystemMail& mail) {
    return {mail.RewardID, mail.RewardSum};
}

tagItemOnce AttachmentOf(const tagNormalMail& mail) {
    return {mail.RewardID, mail.RewardSum, 0};
}

// An id that the list does not hold is ignored, which lets Claimed try both lists with the same
// id. The mail stays in its list, marked as read.
template <class Mail>
void ClaimOne(std::vector<Mail>& mails, u32 mailId) {
    Mail* mail = FindIf(mails, WithId(mailId));
    if (!mail)
        return;
    mail->bIsRead = true;
    // The reward window takes a list, so the single attachment goes in a vector of one.
    GlobalHallUIMgr::ShowRewardWnd(std::vector{AttachmentOf(*mail)});
    RoleMail::MailboxChanged();
}

// Empties the list.
template <class Mail>
auto TakeAttachments(std::vector<Mail>& mails) {
    // decltype does not evaluate mails[0], so an empty list is fine here. It only picks the type
    // that the matching AttachmentOf returns.
    std::vector<decltype(AttachmentOf(mails[0]))> attachments;
    attachments.reserve(mails.size());
    for (const Mail& mail : mails)
        attachments.push_back(AttachmentOf(mail));
    // The attachments were returned by value, so they outlive the mail they came from.
    mails.clear();
    return attachments;
}

// Erases the first mail with the id. False means that the list had none, which is how Deleted
// learns where the mail was.
template <class Mail>
bool RemoveOne(std::vector<Mail>& mails, u32 mailId) {
    const auto mail = std::ranges::find_if(mails, WithId(mailId));
    if (mail == mails.end())
        return false;
    mails.erase(mail);
    return true;
}

template <class Mail>
void MarkRead(std::vector<Mail>& mails, u32 mailId, UserOperateMessage outcome) {
    // The |= keeps a mail that was read earlier as read: for another id the comparison is false,
    // and true | false stays true. An unknown id changes no mail, but the events and the report
    // still go out.
    for (Mail& mail : mails)
        mail.bIsRead |= mail.MailID == mailId;
    Raise<tagMailTitleChangeEvent>();
    Raise<tagMailContextAddEvent>(mailId);
    Report(outcome);
}

template <class Mail>
void Append(std::vector<Mail>& mails, const Mail& mail) {
    mails.push_back(mail);
    // The second argument is true for system mail and false for normal mail, decided at compile
    // time from the list's type.
    Raise<tagMailTitleAddEvent>(mail.MailID, std::is_same_v<Mail, tagSystemMail>);
}

template <class Mail>
void AgeByADay(std::vector<Mail>& mails) {
    for (Mail& mail : mails) {
        // When AddDay gives false, the age is set to MaxDaysAgo, so it stops there.
        if (!AddDay(mail.bDiffTime))
            mail.bDiffTime = MaxDaysAgo;
    }
}

void ReportSent(const LC_Cmd_SendUserMailResult& reply) {
    if (reply.Result)
        ShowKeyTip("Bag09", 2);
    else
        Report(UOM_Mail_SendMail_Failed_3);
}

}  // namespace

// There are three cases. Loaded: both pointers are set and the result is true. Not yet requested:
// the normal list is emptied and Get() asks for the mail. Requested but unanswered: false, with
// the caller's pointers left as they were, so look at the result before using them.
bool RoleMail::GetAllUserMail(const NormalMails*& normalMails, const SystemMails*& systemMails) {
    if (SystemMailTitleList.IsLoaded()) {
        normalMails = &NormalMailTitleList;
        systemMails = &SystemMailTitleList.Held();
        return true;
    }
    if (!SystemMailTitleList.IsRequested()) {
        NormalMailTitleList.clear();
        normalMails = nullptr;
        systemMails = SystemMailTitleList.Get();
    }
    return false;
}

// Both lists share one limit: if it were 50, then 30 normal and 19 system mails would still ask,
// and 30 and 20 would not. The request stands last in the chain, so it goes out only when the
// other tests hold.
bool RoleMail::CheckIsNeedGetServerMail() {
    const size_t held = NormalMailTitleList.size() + SystemMailTitleList.Held().size();
    return IsNewMailFlagged() && held < FishConfig::Instance().m_MailConfig.ClientShowMailSum &&
           SendRequest(CL_Cmd_GetUserMail());
}

bool RoleMail::DelMail(u32 mailId) {
    return SendRequest(MakeCommand<CL_Cmd_DelMail>(mailId));
}

void RoleMail::SendGetMailContext(u32 mailId) {
    SendRequest(MakeCommand<CL_Cmd_GetMailContext>(mailId));
}

void RoleMail::SendGetMailItem(u32 mailId) {
    SendRequest(MakeCommand<CL_Cmd_GetMailItem>(mailId));
}

bool RoleMail::SendNewMailToOtherUser(u32 userId, const std::string& text) {
    // The text is checked before the addressee, so a bad text sent to oneself reports Failed_1,
    // not Failed_2.
    if (!IsAllowedText(text, FishDataInfo::MinMailContexeLength, FishDataInfo::MaxMailContexeLength))
        return Refuse(UOM_Mail_SendMail_Failed_1);
    if (userId == Me().GetUserID())
        return Refuse(UOM_Mail_SendMail_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_SendUserMail>(userId, text));
}

// The first type that fits handles the command. The result is true even for a command that no
// branch knows.
bool RoleMail::HandleCmd(const NetCmdBase& obj) {
    if (const auto* systemPart = obj.TryAs<LC_Cmd_SystemMail>())
        Load(*systemPart);
    else if (const auto* normalPart = obj.TryAs<LC_Cmd_NormalMail>())
        Load(*normalPart);
    else if (const auto* newSystem = obj.TryAs<LC_Cmd_AddSystemMail>())
        Append(SystemMailTitleList.Held(), newSystem->MailInfo);
    else if (const auto* newNormal = obj.TryAs<LC_Cmd_AddNormalMail>())
        Append(NormalMailTitleList, newNormal->MailInfo);
    else if (const auto* readSystem = obj.TryAs<LC_Cmd_GetSystemMail>())
        MarkRead(SystemMailTitleList.Held(), readSystem->MailInfo.MailID, UOM_Mail_GetSystemContext_Sucess);
    else if (const auto* readNormal = obj.TryAs<LC_Cmd_GetNormalMail>())
        MarkRead(NormalMailTitleList, readNormal->MailInfo.MailID, UOM_Mail_GetNormalContext_Sucess);
    else if (const auto* one = obj.TryAs<LC_Cmd_GetMailItem>())
        Claimed(*one);
    else if (const auto* all = obj.TryAs<LC_Cmd_GetAllMailItem>())
        ClaimedAll(*all);
    else if (const auto* deleted = obj.TryAs<LC_Cmd_DelMail>())
        Deleted(*deleted);
    else if (const auto* sent = obj.TryAs<LC_Cmd_SendUserMailResult>())
        ReportSent(*sent);
    return true;
}

void RoleMail::Load(const LC_Cmd_SystemMail& part) {
    // Receive is told through the callback how to store a record, and the hook is called only when
    // it gives true.
    if (SystemMailTitleList.Receive(part, [&](const auto& mail) { SystemMailTitleList.Held().push_back(mail); }))
        SystemMailLoaded();
}

// The normal list has no LazyList to collect its parts, so that is done here: the first part
// empties it, each part adds its records and the last one announces them. The announcement needs
// the system list to be loaded, because GetAllUserMail gives out neither list before that.
void RoleMail::Load(const LC_Cmd_NormalMail& part) {
    if (part.IsFirstPart())
        NormalMailTitleList.clear();
    std::ranges::copy(RecordsOf(part), std::back_inserter(NormalMailTitleList));
    if (part.IsLastPart() && SystemMailTitleList.IsLoaded())
        MailboxChanged();
}

// The kind of mail is not read from the reply, so both lists are searched for the id.
void RoleMail::Claimed(const LC_Cmd_GetMailItem& reply) {
    if (reply.Result) {
        ClaimOne(SystemMailTitleList.Held(), reply.dwMailID);
        ClaimOne(NormalMailTitleList, reply.dwMailID);
    } else if (reply.ErrCode == OverHoldingLimit) {
        ShowKeyTip("RoomErrorText11", 1);
    }
}

void RoleMail::ClaimedAll(const LC_Cmd_GetAllMailItem& reply) {
    if (!reply.Result) {
        if (reply.ErrCode == OverHoldingLimit)
            ShowKeyTip("RoomErrorText11-1", 1);
        return;
    }
    // TakeAttachments empties the list before the window opens. Unlike a single claim, this
    // removes the mail, and MailboxChanged is called once it is gone.
    if (reply.Type == SystemKind)
        GlobalHallUIMgr::ShowRewardWnd(TakeAttachments(SystemMailTitleList.Held()));
    else if (reply.Type == NormalKind && !NormalMailTitleList.empty())
        GlobalHallUIMgr::ShowRewardWnd(TakeAttachments(NormalMailTitleList));
    MailboxChanged();
}

void RoleMail::Deleted(const LC_Cmd_DelMail& reply) {
    if (!reply.Result)
        return Report(UOM_Mail_DelMail_Failed_1);
    const bool wasNormal = RemoveOne(NormalMailTitleList, reply.dwMailID);
    if (wasNormal)
        Raise<tagMailTitleDelEvent>(reply.dwMailID);
    // If the normal list held the mail, the system list is not searched. An id found in neither
    // raises no event, though the success is still reported, since the server has confirmed it.
    if (wasNormal || RemoveOne(SystemMailTitleList.Held(), reply.dwMailID))
        Raise<tagMailContextDelEvent>(reply.dwMailID);
    Report(UOM_Mail_DelMail_Sucess);
}

void RoleMail::UpdateByNewDay() {
    if (NormalMailTitleList.empty() && SystemMailTitleList.Held().empty())
        return;
    AgeByADay(NormalMailTitleList);
    AgeByADay(SystemMailTitleList.Held());
    Raise<tagMailTitleChangeEvent>();
}

void RoleMail::OnClear() {
    NormalMailTitleList.clear();
    SystemMailTitleList.Clear();
}

// The lists are emptied before the events are raised, so a listener that reads them finds nothing.
// OnClear alone does the same silently.
void RoleMail::ResetInfo() {
    OnClear();
    Raise<tagMailTitleChangeEvent>();
    Raise<tagMailAllContextChangeEvent>();
}
