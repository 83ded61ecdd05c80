/*
 * Takes the hall's measurements one after another on a single running game, with a caller's
 * function that runs a frame and returns its milliseconds. Frames are compared with a bare GL
 * loop, allocations are counted with busy windows open, windows are opened in turn to raise the
 * memory peak, and a short list is timed against a long one. Each part starts from the main page
 * and goes back to it, so the next one can tap its buttons. The order matters for memory, as the
 * peak belongs to the whole process and never falls. Results are returned, while details go to
 * stderr.
 */
#include "bench/hall_figures.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

#include "base/format.h"
#include "bench/allocations.h"
#include "bench/bare_gl_loop.h"
#include "bench/measure.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/window_lifetime.h"
#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "global_ui/notices/global_notice.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "sandbox/features/web_ranks.h"
#include "sandbox/sandbox.h"
#include "shop/bag/ui_bag_wnd.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/rig/game.h"
#include "ui/scrolling/scroll_view.h"

namespace {

f64 Megabytes(size_t bytes) {
    return f64(bytes) / (1 << 20);
}

// What the process holds now.
f64 ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first two numbers are the total and the resident size, both in pages. If they cannot
        // be read, the result is zero.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return f64(resident) * f64(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

f64 PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value since the process began, so
    // destroying a window does not lower it.
    return static_cast<f64>(usage.ru_maxrss) / 1024;
}

constexpr int ShortList = 50;
constexpr int LongList = 1000;
constexpr const char* BackButton = "Tween/BackButton";

// Also serves as a warm-up where the caller drops the result.
std::vector<f64> TimeFrames(const FrameStep& step, int count, bool serverToo) {
    std::vector<f64> times;
    for (int i = 0; i < count; ++i)
        times.push_back(step(serverToo));
    return times;
}

// The rectangles of everything that a frame draws. The floor's own full-screen quad stands for the one that covers
// the screen.
std::vector<Rect> MeasureItems() {
    std::vector<Rect> rects;
    for (Node* root : Node::Roots()) {
        if (root->IsActiveInTree()) {
            // Asks for whole rectangles; Cover clips each one to its scissor or to the viewport.
            const Coverage coverage = Cover(*root, true);
            rects.insert(rects.end(), coverage.rects.begin(), coverage.rects.end());
        }
    }
    const f32 screen = f32(Display::Width()) * f32(Display::Height());
    // The first rectangle with at least 95% of the screen's area, 875,520 of 921,600 pixels at
    // 1280 x 720. Just this one is removed; other full-screen layers stay and are drawn by the
    // floor as well.
    const auto full =
        std::ranges::find_if(rects, [&](const Rect& rect) { return rect.width * rect.height >= screen * 0.95f; });
    if (full != rects.end())
        rects.erase(full);
    std::erase_if(rects, [](const Rect& rect) { return rect.IsEmpty(); });
    return rects;
}

// A notice of the system's, which scrolls over the top of the hall.
void ShowNotice() {
    GlobalHallUIMgr::ShowSystemNotice({.StrNotic = "The evening match starts in ten minutes: sign up in the hall now, "
                                                   "and bring your best cannon, for the first three win diamonds.",
                                       .TextColor = 0xFFF3B0,
                                       .RollCount = 1},
                                      0);
}

bool NoticeRunning() {
    return GlobalNotice_1::Instance && GlobalNotice_1::Instance->GetNode().IsActiveInTree();
}

// Draws the hall and the floor in pairs and returns the median of their ratios. A slow spell of
// the machine tends to fall on both halves of a pair, so it disturbs a ratio less than it would
// two separate medians.
f64 MeasureFrameVsFloor(Game& game, const FrameStep& step) {
    constexpr int Frames = 300;
    ShowNotice();
    game.RunFor(2);
    const bool runningAtStart = NoticeRunning();
    // Taken once, with the notice up; the floor draws this same set for all the pairs.
    const std::vector<Rect> rects = MeasureItems();
    BareGlLoop floor(rects, rects.size());
    std::vector<f64> frames, floors, ratios;
    for (int i = 0; i < Frames; ++i) {
        // The notice can end during the run, so it is shown again to keep the hall's load close to
        // what was measured.
        if (!NoticeRunning())
            ShowNotice();
        // Odd rounds draw the floor first and even rounds the hall, so neither always gains or
        // loses by following the other.
        const f64 bareFirst = i % 2 ? floor.Draw() : 0;
        const f64 frame = step(true);
        const f64 bare = i % 2 ? bareFirst : floor.Draw();
        frames.push_back(frame);
        floors.push_back(bare);
        ratios.push_back(frame / bare);
    }
    std::fprintf(stderr, "hall: %zu rectangles over the floor's full screen; the notice was %s and is %s\n",
                 rects.size(), runningAtStart ? "running" : "gone", NoticeRunning() ? "running" : "gone");
    std::fprintf(stderr,
                 "hall over floor: median of the pairs %.2f (quartiles %.2f and %.2f); frame median %.2f ms, "
                 "p99 %.2f; floor median %.2f ms\n",
                 Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(frames, 0.5),
                 Quantile(frames, 0.99), Quantile(floors, 0.5));
    // The table is measured without them.
    GlobalHallUIMgr::ShutDowNotic();
    return Quantile(ratios, 0.5);
}

// Steady frames with the bag, the friend list and the mailbox open in turn, each opened as a player opens it.
f64 MeasureAllocations(Game& game, const FrameStep& step) {
    constexpr int Frames = 50;
    struct Opening {
        std::vector<const char*> taps;
        std::string_view window;
        const char* close;  // The window's own close button; none for a page that the hall's back button closes.
    };
    // Taps are made in order: the mailbox needs two, the first on its anchor. A null close means
    // leaving by the hall's back button.
    const Opening windows[] = {{{"OwnBag"}, UIBagWnd::WindowPath, nullptr},
                               {{"ButtonFriends"}, FriendWndUI::WindowPath, "Close"},
                               {{"ButtonAnchor", "ButtonMailbox"}, UIEmailWnd::WindowPath, "Close"}};
    long total = 0;
    for (const Opening& opening : windows) {
        for (const char* tap : opening.taps)
            game.Tap(tap);
        game.RunUntilOpen(opening.window);
        game.RunFor(2);
        // Frames left out of the count, so that what is allocated while the window settles is not
        // taken for a steady cost.
        TimeFrames(step, 10, false);
        allocations::BeginCounting();
        for (int i = 0; i < Frames; ++i)
            step(false);
        // Stopped before the line is printed, so that reporting stays out of the tally.
        const long counted = allocations::EndCounting();
        std::fprintf(stderr, "hall with %.*s: %ld allocations in %d steady frames\n", int(opening.window.size()),
                     opening.window.data(), counted, Frames);
        total += counted;
        if (opening.close)
            game.Tap(WindowsManager::Instance().GetWindow(opening.window)->Find(opening.close));
        else
            game.Tap(BackButton);
        game.RunUntilClosed(opening.window);
        // Back to the main page from a page of the hall.
        if (game.CanTap(BackButton))
            game.Tap(BackButton);
        game.RunFor(0.5f);
    }
    // An average over all the windows: three of them at 50 frames make 150, so 300 allocations
    // would give 2.
    return static_cast<f64>(total) / (Frames * static_cast<int>(std::size(windows)));
}

// The web ranks with so many rows, scrolled to the middle: the times of steady frames.
std::vector<f64> TimeRankList(Game& game, const FrameStep& step, int rows) {
    // Set before the page opens, so that the list it asks for has this length.
    game.Server().Get<sandbox::WebRanks>().RowsShown = size_t(rows);
    game.Tap("ButtonRanking");
    game.RunUntilOpen(HallLoginUI_NewRank::WindowPath);
    // An open window may not have its rows yet, so the count itself is awaited.
    game.RunUntil(
        [&] { return HallLoginUI_NewRank::Instance && HallLoginUI_NewRank::Instance->Rows().size() == size_t(rows); },
        "the rows");
    game.RunFor(1);
    // Down to the middle row, a little every frame, as a finger drags it.
    const Ref<Node> list = HallLoginUI_NewRank::Instance->GetNode().Find("Panel/Scroll View");
    const Ref<ScrollView> scroll = list->Get<ScrollView>();
    const std::string middle = "Grid/" + std::to_string(rows / 2);
    const auto middleShown = [&] {
        // The row may not exist yet, so it is looked up afresh each frame, and a missing one
        // counts as not shown.
        const Ref<Widget> row = list->TryFind<Widget>(middle);
        return row && row->IsVisible() && row->GetNode().IsActiveInTree();
    };
    for (int frame = 0; !middleShown(); ++frame) {
        // Ends a scroll that never arrives: with 50 rows it gives up once the frame number passes
        // 100.
        if (frame > rows * 2)
            throw std::runtime_error("the list does not scroll to its middle");
        scroll->SetOffset(scroll->Offset() + Vec2(0, 80));
        step(true);
    }
    // Ends any motion left from scrolling, so that the timed frames show a list at rest.
    scroll->StopMoving();
    TimeFrames(step, 10, false);
    std::vector<f64> times = TimeFrames(step, 60, false);
    game.Tap(HallLoginUI_NewRank::Instance->GetNode().Find("Close"));
    game.RunUntilClosed(HallLoginUI_NewRank::WindowPath);
    game.RunFor(0.5f);
    return times;
}

// Returns the long list's median frame over the short one's: 2.4 ms against 2.0 would give 1.2,
// and a value near 1 means that the extra rows cost little.
f64 MeasureListGrowth(Game& game, const FrameStep& step) {
    for (int i = 0; i < LongList; ++i) {
        tagRoleInfo& role = game.Server().CreateBot(Format("Sailor {0}", i)).role;
        // Every bot gets a different number, rising by 977 from 10,000.
        role.dwGlobeNum = 10'000 + i * 977;
        role.dwFaceID = u32(i % 4);
        role.Signature = "Out on the reef.";
    }
    // In turns, so that a busier machine weighs on both.
    std::vector<f64> few, many;
    // Three rounds of 60 frames give 180 times for each length.
    for (int round = 0; round < 3; ++round) {
        const std::vector<f64> shortTimes = TimeRankList(game, step, ShortList);
        const std::vector<f64> longTimes = TimeRankList(game, step, LongList);
        few.insert(few.end(), shortTimes.begin(), shortTimes.end());
        many.insert(many.end(), longTimes.begin(), longTimes.end());
    }
    std::fprintf(stderr, "web ranks scrolled to the middle: %d rows %.2f ms, %d rows %.2f ms\n", ShortList,
                 Quantile(few, 0.5), LongList, Quantile(many, 0.5));
    return Quantile(many, 0.5) / Quantile(few, 0.5);
}

// Each window of the hall once, drawn for a moment and closed, for the peak of the memory.
// Its frames are presented and finished, as in play: the rig's own would pile up in the driver while drawing is on.
void OpenEveryWindow(Game& game, const FrameStep& step) {
    int opened = 0;
    const f64 before = PeakRssMb();
    std::fprintf(stderr, "before the hall's windows: peak %.0f MB, pictures on the device %.0f MB\n", before,
                 Megabytes(Renderer::PictureBytes()));
    f64 peak = before, slowestFirstFrame = 0;
    for (const WindowClass& window : WindowClasses::All()) {
        // Keeps the classes whose lifetime has either flag; the others are not opened.
        if (!(window.Lifetime.With & (LivesWith::Hall | LivesWith::HallPage)))
            continue;
        WindowsManager::Instance().OpenWindow(window.Path);
        const std::vector<f64> frames = TimeFrames(step, 15, true);
        // Takes the slowest of the fifteen frames, whichever it is.
        slowestFirstFrame = std::max(slowestFirstFrame, std::ranges::max(frames));
        // Asked after the frames, so a window that has closed itself by then adds nothing.
        opened += WindowsManager::Instance().IsOpenWindow(window.Path);
        WindowsManager::Instance().DestroyWindow(window.Path);
        TimeFrames(step, 5, true);
        // Reports a rise of at least 1 MB since the last report. The mark moves only then, so
        // small rises add up: two of 0.6 MB are reported together as 1.2 under the second window's
        // name.
        if (const f64 now = PeakRssMb(); now >= peak + 1) {
            std::fprintf(
                stderr, "  the peak rose by %.0f MB to %.0f with %.*s; pictures on the device %.0f MB, resident %.0f\n",
                now - peak, now, int(window.Path.size()), window.Path.data(), Megabytes(Renderer::PictureBytes()),
                ResidentMb());
            peak = now;
        }
    }
    std::fprintf(stderr,
                 "hall windows opened once: %d stayed open to be drawn; the slowest frame of one took %.0f ms\n",
                 opened, slowestFirstFrame);
    // Some of them turn the hall to a page of their own.
    HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunFor(1);
}

}  // namespace

HallFigures MeasureHall(Game& game, const FrameStep& step) {
    HallFigures figures;
    figures.frameVsFloor = MeasureFrameVsFloor(game, step);
    figures.allocationsPerFrame = MeasureAllocations(game, step);
    OpenEveryWindow(game, step);
    // Read before the list's players exist; any later and their memory could be in the peak too.
    figures.peakRssMb = PeakRssMb();
    // Last, for it adds a thousand players to the sandbox.
    figures.listGrowth = MeasureListGrowth(game, step);
    return figures;
}
