// Every command that a server can send, with zeros, extremes, random values and lists that disagree with their counts,
// arriving at the logon screen, in the hall and at a table. The client may show it, refuse it or be thrown out by it,
// but it never crashes or hangs, and afterwards a player can close what it opened and log on again.

#include <string>
#include <unordered_set>

#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "net/net_services.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/protocol/sample_command.h"
#include "tests/app/visited_windows.h"
#include "tests/rig/logon.h"
#include "tests/rig/start_up.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"

namespace {

enum class Where { LogonScreen, Hall, Table, SlotGame };

struct Pass {
    Where where;
    SampleValues values;
};

std::string NameOf(const testing::TestParamInfo<Pass>& info) {
    constexpr const char* Places[] = {"AtTheLogonScreen", "InTheHall", "AtATable", "InTheSlotGame"};
    constexpr const char* Values[] = {"Zeros", "Lowest", "Highest", "Random"};
    return std::string(Values[static_cast<int>(info.param.values)]) + Places[static_cast<int>(info.param.where)];
}

LogicType StageOf(Where where) {
    switch (where) {
        case Where::LogonScreen:
            return LogicType::LOGIC_LOGON;
        case Where::Hall:
            return LogicType::LOGIC_HALL;
        case Where::SlotGame:
            return LogicType::LOGIC_SHZ;
        case Where::Table:
            break;
    }
    return LogicType::LOGIC_SCENE;
}

// A message that only quits the game, or a dialog that a command left over the buttons, ends the way back.
bool IsStuck(const Game& game) {
    return Engine::IsQuitRequested() || game.IsShown("BlockingMessage/Dismiss");
}

// Goes back to where the pass plays after a command has logged the player off or sent them from the table. Returns
// false when it cannot.
bool Return(Game& game, Where where) {
    const LogicType stage = LogicManager::Instance().ActiveLogicType();
    if (stage == StageOf(where))
        return true;
    if (IsStuck(game))
        return false;
    try {
        if (where == Where::SlotGame) {
            return GoHome(game, Home::SlotGame);
        } else if (where == Where::LogonScreen) {
            LogOff(game);
        } else if (where == Where::Hall && stage == LogicType::LOGIC_SCENE) {
            LeaveTable(game);
        } else if (where == Where::Hall) {
            // A dialog that a command raised may cover the buttons, as "Login Failed" does.
            if (!LogOffAndTidyUp(game))
                return false;
            LogOnAsGuest(game);
        } else {
            SitAtTable(game);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class EveryCommand : public testing::TestWithParam<Pass> {};

TEST_P(EveryCommand, IsSurvived) {
    const Pass pass = GetParam();
    Game game;
    const auto anyErrors = ExpectedErrors::Any();  // Dropping what makes no sense is logged.
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    Return(game, pass.where);
    ASSERT_EQ(LogicManager::Instance().ActiveLogicType(), StageOf(pass.where));

    // Random values come three times, since each seed gives other lengths and counts.
    const int rounds = pass.values == SampleValues::Random ? 3 : 1;
    bool returning = true;
    for (int round = 0; round < rounds; ++round) {
        for (const NetTypeInfo& info : NetCmdMapping::All()) {
            if (!info.GoesToClient())
                continue;
            const auto command =
                MakeSampleCommand(info, pass.values, round * 100'003u + static_cast<u64>(info.CmdType));
            if (const auto bytes = NetCmdHelper::CmdToBytes(*command))
                NetServices::Instance().Handle(*bytes);
            game.RunFrames(2);
            if (returning)
                returning = Return(game, pass.where);
        }
    }
    // Let what the commands started play out: wait boxes, count-downs, reconnections.
    game.RunFor(40);

    // A player closes whatever the commands opened, and plays on.
    // Some commands rightly end the run: each says why, and the game closes once the player has read it.
    for (int shown = 0; shown < 10 && !Engine::IsQuitRequested() && game.IsShown("BlockingMessage/Dismiss"); ++shown) {
        EXPECT_FALSE(game.Text("BlockingMessage/Message").empty()) << "a message that ends the game says nothing";
        game.Tap("BlockingMessage/Dismiss");
        game.RunFrames(2);
    }
    if (Engine::IsQuitRequested())
        return;
    ASSERT_TRUE(LogOffAndTidyUp(game)) << "nothing brought the logon buttons back";
    // Then logs on again: into the hall, or back to the buttons with a tip where the commands left the device an
    // account that the server does not know. Never a "Logging in..." that stays.
    game.Tap("MiddleButtons/Tourist");
    game.RunUntil(
        [&] {
            return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL ||
                   !game.ShowsText(StringTable::GetString("EC_Logon_Text"));
        },
        "the hall, or the logon buttons again");
}

INSTANTIATE_TEST_SUITE_P(
    Served, EveryCommand,
    testing::Values(Pass{Where::LogonScreen, SampleValues::Zeros}, Pass{Where::LogonScreen, SampleValues::Highest},
                    Pass{Where::LogonScreen, SampleValues::Random}, Pass{Where::Hall, SampleValues::Zeros},
                    Pass{Where::Hall, SampleValues::Lowest}, Pass{Where::Hall, SampleValues::Highest},
                    Pass{Where::Hall, SampleValues::Random}, Pass{Where::Table, SampleValues::Zeros},
                    Pass{Where::Table, SampleValues::Lowest}, Pass{Where::Table, SampleValues::Highest},
                    Pass{Where::Table, SampleValues::Random}),
    NameOf);

}  // namespace

// The same in the hall and in the slot game, with each window that they can open open in turn. What ends the session
// or leaves the hall is sent in the passes above; here it would only close the window before the rest arrive.
namespace {

bool EndsTheSession(NetCmdType type) {
    static const std::unordered_set<NetCmdType> others{CMD_LC_JoinTable,      CMD_LC_LeaveTableByServer,
                                                       CMD_LOGON_RESULT,      CMD_LOGON_RESULT_SIMPLE,
                                                       CMD_LOGON_HALL_RESULT, CMD_JOIN_ROOM_RESULT};
    return static_cast<MainCmdType>(static_cast<u32>(type) >> 8) == MainCmdType::CMD_MAIN_Logon ||
           others.contains(type);
}

// What a command that makes no sense may log: a time that is no date, a code of the server's that names no text.
bool IsExpectedOfABadCommand(std::string_view line) {
    return line.find("the server's time is no date") != std::string_view::npos ||
           line.find("the string table has no") != std::string_view::npos;
}

class EveryCommandWithAWindowOpen : public testing::TestWithParam<VisitedWindow> {};

TEST_P(EveryCommandWithAWindowOpen, IsSurvived) {
    const VisitedWindow& window = GetParam();
    const Where where = window.Stage == LogicType::LOGIC_SHZ ? Where::SlotGame : Where::Hall;
    Game game;
    const auto errors = ExpectedErrors::Any();
    LogOnAsGuest(game);
    ASSERT_TRUE(GoHome(game, window.From));
    // One that has nothing to show when opened bare closes itself; the commands arrive at home then. One that a
    // command closes is opened again, bare.
    const bool opens = window.Open(game);
    const auto isOpen = [&] {
        return WindowsManager::Instance().IsOpenState(window.Path) ||
               WindowsManager::Instance().IsOpenWindow(window.Path);
    };

    const u64 seed = std::hash<std::string_view>()(window.Name);
    for (const SampleValues values : AllSampleValues) {
        for (const NetTypeInfo& info : NetCmdMapping::All()) {
            if (!info.GoesToClient() || EndsTheSession(info.CmdType))
                continue;
            if (opens && !isOpen())
                OpenBare(game, window.Path);
            const auto command = MakeSampleCommand(info, values, seed + static_cast<u64>(info.CmdType));
            if (const auto bytes = NetCmdHelper::CmdToBytes(*command))
                NetServices::Instance().Handle(*bytes);
            game.RunFrames(2);
            // A command that is not known to end the session left the stage, as a cut line may: back, and on.
            ASSERT_TRUE(Return(game, where)) << CmdName(info.CmdType) << " left the stage for good";
        }
    }
    game.RunFor(40);

    for (const std::string& line : errors.Lines())
        EXPECT_TRUE(IsExpectedOfABadCommand(line)) << line;
    ASSERT_FALSE(Engine::IsQuitRequested());
    ASSERT_TRUE(LogOffAndTidyUp(game)) << "nothing brought the logon buttons back: "
                                       << testing::PrintToString(game.Texts());
    LogOnAsGuest(game);
}

INSTANTIATE_TEST_SUITE_P(Hall, EveryCommandWithAWindowOpen, testing::ValuesIn(HallWindows()), WindowName);
INSTANTIATE_TEST_SUITE_P(SlotGame, EveryCommandWithAWindowOpen, testing::ValuesIn(SlotWindows()), WindowName);

}  // namespace
