/*
 * Runs a table first without bots and then with them, and checks in ann's inbox that table chat
 * comes from bots alone and not too often.
 */
#include "net/protocol/commands/chat.h"
#include "tests/sandbox/table/table_fixture.h"

namespace sandbox {
namespace {

class TableTalk : public TableFixture {};

std::vector<LC_Cmd_SendCharInfo> TableLines(Peer& peer) {
    std::vector<LC_Cmd_SendCharInfo> lines = peer.Inbox().All<LC_Cmd_SendCharInfo>();
    std::erase_if(lines, [](const LC_Cmd_SendCharInfo& line) { return line.GetCmdType() != CMD_TABLE_CHAT; });
    return lines;
}

TEST_F(TableTalk, BotsSaySomethingNowAndThenAndOnlyBots) {
    Sit(ann);
    Run(200);
    EXPECT_TRUE(TableLines(ann).empty()) << "no bot sits here";

    tables.Controls.Bots = true;
    Run(240);
    const std::vector<LC_Cmd_SendCharInfo> lines = TableLines(ann);
    ASSERT_FALSE(lines.empty());
    // In integers 240 / 35 is 6, and one more line may fall at the very start: at most 7.
    EXPECT_LE(lines.size(), 240 / 35 + 1);
    for (const LC_Cmd_SendCharInfo& line : lines) {
        // Find gives a pointer, so it is asserted before use.
        const Account* speaker = box.Accounts().Find(line.MessageInfo.SrcUserID);
        ASSERT_TRUE(speaker);
        EXPECT_TRUE(speaker->isBot);
    }
}

}  // namespace
}  // namespace sandbox
