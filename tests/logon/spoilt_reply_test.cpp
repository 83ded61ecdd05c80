// The logon server's answer, spoilt or cut short on its way: the logon ends with a message within its time-out, and
// the player can try again.
#include "core/string_table.h"
#include "sandbox/rules/wiretap.h"
#include "tests/logon/logon_test.h"

namespace {

const std::string BrokeAtLogon = "The line to the logon server broke during the logon";

struct Spoilt {
    const char* name;
    sandbox::StreamFault fault;
    const char* tip;
    const char* transportError;  // Why the line was given up, where the transport can tell.
};

class SpoiltLogonReply : public testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltLogonReply, EndsInAMessageAndTheButtonsComeBack) {
    Game game;
    game.RunUntilShown("MiddleButtons/Tourist");
    // Set before the tap and spent on one reply, so the logon at the end of the test gets a good
    // one.
    game.Server().Tap().nextLogonReply = GetParam().fault;
    // Built in one of two branches but needed until the end of the test, hence the optional.
    std::optional<ExpectedErrors> errors;
    if (*GetParam().transportError)
        errors.emplace(std::initializer_list<std::string>{BrokeAtLogon, GetParam().transportError});
    else
        errors.emplace(std::initializer_list<std::string>{BrokeAtLogon});
    game.Tap("MiddleButtons/Tourist");
    // Waits for the progress text first; otherwise its absence further down would also hold for a
    // logon that never began.
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("EC_Logon_Text")); }, "the logon to begin");
    // The limit is the logon's own time-out, so a spoilt reply may not keep the player longer than
    // a silent server would.
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString(GetParam().tip)); }, GetParam().tip,
                  LogonLogic::TimeoutSeconds);
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the logon buttons", 5);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("EC_Logon_Text")));
    EXPECT_TRUE(LogonRuntime::LogonLogic()->IsWaitLogon());

    // Lets the tip run out before the next try.
    game.RunFor(LogonTipSeconds);
    LogOnAsGuest(game);
}

using enum sandbox::StreamFault;

// In the first two cases the transport reads a length that it refuses and names it in the log. A
// reply that is cut short gives it no such length, so only the broken line is logged.
INSTANTIATE_TEST_SUITE_P(Each, SpoiltLogonReply,
                         testing::Values(Spoilt{"Garbled", Garbled, "logon_line_lost", "A command of 41452 bytes"},
                                         Spoilt{"Oversized", Oversized, "logon_line_lost", "A command of 9000 bytes"},
                                         Spoilt{"CutAndClosed", CutAndClosed, "logon_line_lost", ""},
                                         Spoilt{"CutAndSilent", CutAndSilent, "logon_line_lost", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
