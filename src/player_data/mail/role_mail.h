// The mailbox on the game server: mail from other players ("normal" mail) and mail from the game.
#pragma once

#include "base/hook.h"
#include "net/protocol/commands/mail.h"
#include "player/managers/lazy_list.h"

class RoleMail {
public:
    using NormalMails = std::vector<tagNormalMail>;
    using SystemMails = std::vector<tagSystemMail>;

    // The kinds that a claim of all mail names.
    static constexpr u8 SystemKind = 0;
    static constexpr u8 NormalKind = 1;

    static inline Hook<void()> SystemMailLoaded;
    static inline Hook<void()> MailboxChanged;

    // Points at both lists once the system mail has arrived. Until then false; the first such call asks for the mail
    // and nulls the pointers.
    bool GetAllUserMail(const NormalMails*& normalMails, const SystemMails*& systemMails);
    // Asks again when the server flags new mail and there is room to show it. True when it did.
    bool CheckIsNeedGetServerMail();

    // Nothing changes until the reply.
    bool DelMail(u32 mailId);
    void SendGetMailContext(u32 mailId);
    void SendGetMailItem(u32 mailId);
    // False when refused and nothing was sent.
    bool SendNewMailToOtherUser(u32 userId, const std::string& text);

    bool HandleCmd(const NetCmdBase& obj);
    void UpdateByNewDay();
    void OnClear();
    void ResetInfo();

private:
    void Load(const LC_Cmd_SystemMail& part);
    void Load(const LC_Cmd_NormalMail& part);
    void Claimed(const LC_Cmd_GetMailItem& reply);
    void ClaimedAll(const LC_Cmd_GetAllMailItem& reply);
    void Deleted(const LC_Cmd_DelMail& reply);

    NormalMails NormalMailTitleList;
    // One request fetches both lists, and this one alone counts for being loaded.
    LazyList<SystemMails, CL_Cmd_GetUserMail, OnRequest::Empty> SystemMailTitleList;
};
