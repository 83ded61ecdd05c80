// The bots say something at their table now and then, so that a player alone sees the table's chat and the bubbles
// over the seats.

#include <array>

#include "net/protocol/commands/chat.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/bots.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// Now and then, not so often that the table is all talk.
constexpr f32 QuietestGap = 35;
constexpr f32 LongestGap = 90;

constexpr std::array Lines{
    "Good luck, everyone!/-q2-/",
    "That shark got away again/-q7-/",
    "Nice catch!/-q5-/",
    "Who has a freeze left?",
    "The boss is coming/-q11-//-q11-/",
    "I am on a roll today/-q9-/",
    "Gold, gold, gold/-q14-/",
    "Time for a bigger bet",
    "Watch the left side!/-q13-/",
};

class TableTalk final : public Feature, TableObserver {
public:
    explicit TableTalk(Sandbox& sandbox) : Feature(sandbox) { Get<Tables>().Observe(*this); }

private:
    struct Quiet {
        f32 secondsLeft = LongestGap;
    };

    void OnTableStep(Table& table) override {
        if (!StepRunsOut(table.State<Quiet>().secondsLeft))
            return;
        table.State<Quiet>().secondsLeft = m_Sandbox.Dice().Range(QuietestGap, LongestGap);
        std::vector<Seat*> bots = table.Seats();
        std::erase_if(bots, [](const Seat* seat) { return !seat->Player.isBot; });
        if (!Get<Tables>().Controls.Bots || bots.empty())
            return;
        const Account& speaker = (*m_Sandbox.Dice().Pick(bots))->Player;
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        auto line = MakeCommand<LC_Cmd_SendCharInfo>(
            tagRoleCharInfo{speaker.Id(), 0, std::string(*m_Sandbox.Dice().Pick(Lines)), now});
        line.SetCmdType(CMD_TABLE_CHAT);
        table.Broadcast(line);
    }
};

SANDBOX_FEATURE(TableTalk);

}  // namespace
}  // namespace sandbox
