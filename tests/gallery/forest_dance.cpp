/*
 * Drives the wheel by hand, without the window manager: ShowWheel prepares it, and Step must then
 * update it before each frame for it to turn.
 */
#include "minigames/forest_dance/game_forest_dance_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

constexpr f32 Frame = Game::FrameMs / 1000.0f;
// The shift binds first, so this is 7 * 256 + 1 = 1793: seven above the low byte, one in it.
constexpr u32 MonkeyOnSeven = 7 << 8 | 1;

// Over the hall, as its owner would show it, with the dial painted for a game.
GameForestDanceWnd& ShowWheel(Game& game) {
    static GameForestDanceWnd wheel;
    ReachMainPage(game);
    wheel.InitObj();
    wheel.Init();
    std::array<u8, 24> layout{};
    // The values repeat every six places; place 5 gets 5 % 3 * 4 + 5 % 2 = 9.
    for (size_t i = 0; i < layout.size(); ++i)
        layout[i] = static_cast<u8>(i % 3 * 4 + i % 2);  // Red, yellow and green in turn.
    wheel.SetTableAreaDate(layout, false);
    return wheel;
}

void Step(Game& game, GameForestDanceWnd& wheel, f32 seconds) {
    // A part of a frame left over is dropped.
    for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame) {
        wheel.Update(Frame);
        game.RunFrames();
    }
}

const GalleryEntry atRest("forest_dance_at_rest", [](Game& game) {
    GameForestDanceWnd& wheel = ShowWheel(game);
    Step(game, wheel, 0.5f);
});

const GalleryEntry spinning("forest_dance_spinning", [](Game& game) {
    GameForestDanceWnd& wheel = ShowWheel(game);
    wheel.BeginRotate(MonkeyOnSeven);
    Step(game, wheel, 4);
});

const GalleryEntry stopped("forest_dance_stopped", [](Game& game) {
    GameForestDanceWnd& wheel = ShowWheel(game);
    wheel.BeginRotate(MonkeyOnSeven);
    // Checks once a second, so the wheel may have rested for almost a second already.
    while (!wheel.HasStopped())
        Step(game, wheel, 1);
    Step(game, wheel, 1.5f);
});

}  // namespace
