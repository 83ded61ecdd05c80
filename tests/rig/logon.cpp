#include "tests/rig/logon.h"

#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "engine/engine.h"
#include "engine/frame_time.h"
#include "ui/pointer/pointer.h"

// A start on a data folder where a player logged on before logs on again by itself, as the first window does for a
// player who comes back, and takes its buttons away; a player who looks before pressing has no Tourist to press then.
void LogOnAsGuest(Game& game) {
    const auto inTheHall = [] { return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL; };
    const auto settled = [&] {
        const std::optional<Vec2> point = Pointer::FindPressPoint(*game.Find("MiddleButtons/Tourist"));
        return point && Pointer::SettledAtMs(*point) <= FrameTime::RealNowMs();
    };
    game.RunUntil([&] { return inTheHall() || (game.CanTap("MiddleButtons/Tourist") && settled()); },
                  "the first logon window");
    if (!inTheHall())
        game.Tap("MiddleButtons/Tourist");
    RunUntilLoggedOn(game);
}

void RunUntilLoggedOn(Game& game) {
    game.RunUntil([] { return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL; }, "the hall");
    game.RunUntil([] { return !GlobalLoading::IsUp(); }, "the end of the loading view");
}

void LogOff(Game& game) {
    LogicManager::Instance().LogOff();
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the first logon window");
}

bool LogOffAndTidyUp(Game& game) {
    constexpr const char* Dismissals[] = {"OK", "Continue", "Stay", "Close", "Cancel"};
    const auto stuck = [&] { return Engine::IsQuitRequested() || game.IsShown("BlockingMessage/Dismiss"); };
    LogicManager::Instance().LogOff();
    // Every dismissal is tried in each round: a window may hold a button whose text is also on one that it covers,
    // and a tap there would otherwise keep the others from ever being tried.
    for (int round = 0; round < 40 && !stuck() && !game.CanTap("MiddleButtons/Tourist"); ++round) {
        bool tapped = false;
        for (const char* text : Dismissals) {
            if (game.TryTapText(text)) {
                tapped = true;
                game.RunFrames(5);
            }
        }
        if (!tapped)
            game.Press(Key::Escape);
        game.RunFor(1);
    }
    return !stuck() && game.CanTap("MiddleButtons/Tourist");
}

void RunUntilKeyShown(Game& game, std::string_view key) {
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString(key)); }, key);
}
