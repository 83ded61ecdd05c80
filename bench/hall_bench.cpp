// The hall, measured: the real client with the real assets on the hall's main page, drawn at 1280 x 720 by whatever
// GL the offscreen display gives. A process of its own, so that the table's figures are taken as they always were. It
// prints one "name value" line per figure; docs/performance.md says what each means. Counts and noise go to stderr.

#include <chrono>
#include <cstdio>

#include "bench/hall_figures.h"
#include "bench/measure.h"
#include "engine/engine.h"
#include "engine/os/display.h"
#include "engine/os/jobs.h"
#include "engine/render/renderer.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "sandbox/sandbox.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"

namespace {

int Run() {
    Game game({.Settings = {{"sound.enabled", "false"}}, .Draw = true, .RecordSounds = false});
    LogOnAsGuest(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    Display::SetDrawing(true);
    game.RunFor(1);
    const HallFigures figures = MeasureHall(game, [&](bool serverToo) {
        game.Time().Advance(Game::FrameMs);
        if (serverToo) {
            game.Server().Tick();
            Jobs::RunStepped();
        }
        const auto start = BenchClock::now();
        Engine::Step();
        Display::Present();
        Renderer::Finish();
        return MillisecondsSince(start);
    });
    std::printf("list_growth_20x %.2f\n", figures.listGrowth);
    std::printf("hall_vs_floor %.2f\n", figures.frameVsFloor);
    std::printf("allocations_per_frame %.2f\n", figures.allocationsPerFrame);
    std::printf("peak_rss_mb %.0f\n", figures.peakRssMb);
    return 0;
}

}  // namespace

int main() {
    return RunBenchmark("hall_bench", Run);
}
