// The sandbox's game mailbox: reading a mail shows it, and only a claim pays what it holds, once.
#include "sandbox/features/mail.h"

#include "net/protocol/commands/mail.h"
#include "net/protocol/make_command.h"
#include "tests/sandbox/sandbox_test.h"

class GameMail : public SandboxTest {};

TEST_F(GameMail, ReadingPaysNothingAndTheClaimPaysOnce) {
    constexpr u16 ThousandGold = 2;
    box.Get<sandbox::Mail>().Post(guest.Me(), "A present", ThousandGold);
    const u32 present = guest.Inbox().Last<LC_Cmd_AddSystemMail>().MailInfo.MailID;
    tagRoleInfo& role = guest.Me().role;
    const i64 gold = role.dwGlobeNum;

    const tagSystemMail read = guest.Ask<LC_Cmd_GetSystemMail>(MakeCommand<CL_Cmd_GetMailContext>(present)).MailInfo;
    EXPECT_FALSE(read.bIsRead) << "still to be claimed";
    EXPECT_EQ(role.dwGlobeNum, gold);

    EXPECT_TRUE(guest.Ask<LC_Cmd_GetMailItem>(MakeCommand<CL_Cmd_GetMailItem>(present)).Result);
    EXPECT_EQ(role.dwGlobeNum, gold + 1000);
    EXPECT_FALSE(guest.Ask<LC_Cmd_GetMailItem>(MakeCommand<CL_Cmd_GetMailItem>(present)).Result);
    EXPECT_EQ(role.dwGlobeNum, gold + 1000);

    // A mail with nothing in it is marked by reading it.
    sandbox::Peer writer(box);
    box.Get<sandbox::Mail>().PostFrom(writer.Me(), guest.Me(), "Hello");
    const u32 note = guest.Inbox().Last<LC_Cmd_AddNormalMail>().MailInfo.MailID;
    EXPECT_TRUE(guest.Ask<LC_Cmd_GetNormalMail>(MakeCommand<CL_Cmd_GetMailContext>(note)).MailInfo.bIsRead);
}
