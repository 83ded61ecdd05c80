/*
 * Faults of the line while a guest is logged on: one ends the game by a message, the other leads
 * back to the logon.
 */
#include "engine/engine.h"
#include "net/net_services.h"
#include "tests/rig/logon.h"
#include "tests/rig/start_up.h"
#include "tests/support/expected_errors.h"

namespace {

TEST(LineFaults, AnUndecodableCommandBlocksTheGameUntilItsMessageQuitsIt) {
    Game game;
    LogOnAsGuest(game);
    const ExpectedErrors errors{":45:7"};
    NetServices::Instance().Handle(Bytes{4, 0, 7, 45});
    game.RunUntil([&] { return game.ShowsText(" ErrCode:7"); });
    // The message alone must not quit; the tap does, with no further frame run.
    EXPECT_FALSE(Engine::IsQuitRequested());
    game.Tap("BlockingMessage/Dismiss");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST(LineFaults, AFullSendQueueLogsThePlayerOff) {
    Game game;
    LogOnAsGuest(game);
    NetServices::Instance().SendQueueOverflowed();
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    EXPECT_FALSE(NetServices::Instance().IsConnected());
}

}  // namespace
