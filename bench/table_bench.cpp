// The heaviest table, measured: the real client with the real assets plays a table of 300 fish, 100 bullets, 455
// coins and 91 labels against the sandbox's rules, drawn at 1280 x 720 by whatever GL the offscreen display gives
// (Mesa's software driver on a machine with no GPU). It prints one "name value" line per
// figure; docs/performance.md says what each means. Counts and noise go to stderr. With --count-update it draws
// nothing and only plays the update's two loads, for callgrind to count their instructions (see `CountUpdateGrowth`).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include "base/random.h"
#include "bench/allocations.h"
#include "bench/bare_gl_loop.h"
#include "bench/measure.h"
#include "core/scene_obj_mgr.h"
#include "engine/engine.h"
#include "engine/os/display.h"
#include "engine/os/jobs.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/renderer.h"
#include "net/protocol/commands/game.h"
#include "sandbox/table/live_fish.h"
#include "sandbox/table/spawner.h"
#include "sandbox/testing/peer.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/fish/fish.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "sea/aim.h"
#include "sea/fish_launch.h"
#include "tests/rig/catches.h"
#include "tests/rig/logon.h"

namespace {

using Clock = BenchClock;

// What a table shows, or is to show.
struct Shown {
    int fish = 0;
    int bullets = 0;
    int coins = 0;
    int labels = 0;
};
using Load = Shown;
constexpr Load Heaviest{.fish = 300, .bullets = 100, .coins = 455, .labels = 91};
constexpr int GrownFish = 1200;

// Counted as a player would see them: coins and amounts are the shown children of the gold layer.

bool IsCoin(const Node& node) {
    static constexpr std::string_view Coins[] = {"jinbi", "yinbi", "fishcoin", "redpackage", "crystal"};
    return std::ranges::find(Coins, node.Name()) != std::end(Coins);
}

bool IsLabel(const Node& node) {
    return node.Name() == "SceneGoldLabelEffect";
}

bool IsBullet(const Node& node) {
    return node.Name().starts_with("LauncherBullet") || node.Name().starts_with("SkillBullet");
}

template <class Visit>
void ForEachShownObject(Visit visit) {
    for (Fish* fish : SceneRuntime::FishMgr().FishList()) {
        if (const Ref<Node> model = fish->Body().Model(); model && model->IsActiveInTree())
            visit(*model, &Shown::fish);
    }
    for (Node* root : Node::Roots()) {
        if (root->IsActiveInTree() && IsBullet(*root))
            visit(*root, &Shown::bullets);
    }
    if (const Ref<Node> gold = SceneObjMgr::Instance().UIPanelGoldEffectPoint()) {
        for (Node* child : gold->Children()) {
            if (child->IsActiveInTree() && (IsCoin(*child) || IsLabel(*child)))
                visit(*child, IsCoin(*child) ? &Shown::coins : &Shown::labels);
        }
    }
}

Shown CountShown() {
    Shown shown;
    ForEachShownObject([&](Node&, int Shown::*kind) { ++(shown.*kind); });
    return shown;
}

void ExplainFill(Node& node, int depth) {
    const Coverage coverage = Cover(node);
    f32 area = 0;
    for (const Rect& rect : coverage.rects)
        area += rect.width * rect.height;
    const f32 screen = f32(Display::Width()) * f32(Display::Height());
    if (area / screen < 0.05f)
        return;
    std::fprintf(stderr,
                 "%*s%.*s: %.2f screens filled, %.2f in the blocks shaded, %.2f within the bounds of its items\n",
                 depth * 2, "", int(node.Name().size()), node.Name().data(), coverage.pixels / screen,
                 coverage.blockPixels / screen, area / screen);
    if (depth < 4) {
        for (Node* child : node.Children()) {
            if (child->IsActiveInTree())
                ExplainFill(*child, depth + 1);
        }
    }
}

// The screens that the objects fill, by kind, those that the roots of each name fill, and the whole frame's.
void ExplainObjectFill() {
    const f32 screen = f32(Display::Width()) * f32(Display::Height());
    Shown count;
    std::array<f32, 4> pixels{}, blocks{};
    std::array<int, 4> triangles{};
    const std::array kinds{&Shown::fish, &Shown::bullets, &Shown::coins, &Shown::labels};
    ForEachShownObject([&](Node& node, int Shown::*kind) {
        ++(count.*kind);
        const Coverage coverage = Cover(node);
        const auto k = size_t(std::ranges::find(kinds, kind) - kinds.begin());
        pixels[k] += coverage.pixels;
        blocks[k] += coverage.blockPixels;
        triangles[k] += coverage.triangles;
    });
    std::fprintf(stderr, "objects fill: %d fish %.2f screens, %d bullets %.2f, %d coins %.2f, %d labels %.2f\n",
                 count.fish, pixels[0] / screen, count.bullets, pixels[1] / screen, count.coins, pixels[2] / screen,
                 count.labels, pixels[3] / screen);
    std::fprintf(stderr, "in the blocks shaded: fish %.2f screens, bullets %.2f, coins %.2f, labels %.2f\n",
                 blocks[0] / screen, blocks[1] / screen, blocks[2] / screen, blocks[3] / screen);
    std::fprintf(stderr, "triangles: fish %d, bullets %d, coins %d, labels %d\n", triangles[0], triangles[1],
                 triangles[2], triangles[3]);
    f32 total = 0, totalBlocks = 0;
    std::map<std::string, std::pair<int, f32>, std::less<>> byName;
    for (Node* root : Node::Roots()) {
        if (root->IsActiveInTree()) {
            const Coverage coverage = Cover(*root);
            total += coverage.pixels;
            totalBlocks += coverage.blockPixels;
            std::string name = root->Name().empty() ? "(none)" : std::string(root->Name());
            std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            auto& [count, blocksOfName] = byName[name];
            ++count;
            blocksOfName += coverage.blockPixels;
        }
    }
    for (const auto& [name, entry] : byName) {
        if (entry.second / screen >= 0.02f)
            std::fprintf(stderr, "  %d roots named %s: %.2f screens in the blocks shaded\n", entry.first, name.c_str(),
                         entry.second / screen);
    }
    std::fprintf(stderr, "filled by the whole frame: %.2f screens, %.2f in the blocks shaded\n", total / screen,
                 totalBlocks / screen);
}

constexpr std::pair<int Shown::*, const char*> Kinds[] = {
    {&Shown::fish, "fish"}, {&Shown::bullets, "bullets"}, {&Shown::coins, "coins"}, {&Shown::labels, "labels"}};

// The rectangle of each shown object that is on the screen, by kind.
struct ObjectSample {
    std::array<std::vector<Rect>, std::size(Kinds)> byKind;

    void Take() {
        ForEachShownObject([&](Node& object, int Shown::*kind) {
            std::optional<Rect> covered;
            // The size of an object is that of its pictures, however tightly their shapes are drawn.
            for (const Rect& rect : Cover(object, true).rects) {
                if (!rect.IsEmpty())
                    covered = covered ? covered->Union(rect) : rect;
            }
            const auto index = std::ranges::find(Kinds, kind, &std::pair<int Shown::*, const char*>::first) - Kinds;
            if (covered)
                byKind[size_t(index)].push_back(*covered);
        });
    }

    f32 AverageArea(size_t kind) const {
        f32 area = 0;
        for (const Rect& rect : byKind[kind])
            area += rect.width * rect.height;
        return byKind[kind].empty() ? 0 : area / f32(byKind[kind].size());
    }
};

// Of every kind.
std::vector<Rect> AllRects(const ObjectSample& sample) {
    std::vector<Rect> rects;
    for (const std::vector<Rect>& kind : sample.byKind)
        rects.insert(rects.end(), kind.begin(), kind.end());
    return rects;
}

class Bench {
public:
    // A bench that does not draw opens no display at all.
    explicit Bench(bool draw)
        : m_Game({.Settings = {{"sound.enabled", "false"}},
                  .Prepare = [](Game& game) { game.Server().Get<sandbox::Tables>().Controls.Bots = false; },
                  .Draw = draw,
                  .RecordSounds = false}) {}

    void SitDown() {
        LogOnAsGuest(m_Game);
        constexpr i64 Plenty = 2'000'000'000;
        m_Game.Server().Player().role.dwGlobeNum = Plenty;
        m_Table = &SitAtTable(m_Game, {.Bots = false, .Spawning = false});
        for (auto& peer : m_Peers) {
            peer = std::make_unique<sandbox::Peer>(m_Game.Server());
            peer->Me().role.dwGlobeNum = Plenty;
            JoinTheTable(m_Game, peer->Me());
        }
        Display::SetDrawing(true);
    }

    // Sends fish, fires and lets catches happen until the table holds `load`, or gives up after a while.
    void Fill(const Load& load, bool catches) {
        for (int frame = 0; frame < 50 * 20; ++frame) {
            TopUp(load, catches);
            Step(true);
            const Shown shown = CountShown();
            if (shown.fish >= load.fish && shown.bullets >= load.bullets * 9 / 10 &&
                (!catches || shown.coins >= load.coins * 8 / 10))
                return;
        }
        const Shown shown = CountShown();
        std::fprintf(stderr, "could only fill the table to %d fish, %d bullets, %d coins, %d labels\n", shown.fish,
                     shown.bullets, shown.coins, shown.labels);
    }

    // The server's part of a frame, then the client's, which is timed when drawn: until the device has finished. The
    // time that the process's threads spent on the cores meanwhile goes to `cpuMs`. Under callgrind, the instructions
    // of the client's part alone are collected while the bench is counting.
    f64 Step(bool serverToo, f64* cpuMs = nullptr) {
        m_Game.Time().Advance(Game::FrameMs);
        if (serverToo) {
            m_Game.Server().Tick();
            Jobs::RunStepped();
            for (sandbox::LiveFish& fish : m_Aside)
                fish.Update(f32(Game::FrameMs) / 1000);
            std::erase_if(m_Aside, &sandbox::LiveFish::HasLeft);
        }
        const f64 cpu = cpuMs ? ProcessCpuMs() : 0;
        const auto start = Clock::now();
        if (m_Counting)
            CALLGRIND_TOGGLE_COLLECT;
        Engine::Step();
        if (m_Counting)
            CALLGRIND_TOGGLE_COLLECT;
        if (Display::IsDrawing()) {
            Display::Present();
            Renderer::Finish();
        }
        const f64 ms = MillisecondsSince(start);
        if (cpuMs)
            *cpuMs = ProcessCpuMs() - cpu;
        return ms;
    }

    // Keeps the table at its load: new groups of fish, shots from all four seats, and catches while coins are few.
    void TopUp(const Load& load, bool catches) {
        const Shown shown = CountShown();
        sandbox::Table& table = *m_Table;
        const int missing = load.fish - SceneRuntime::FishMgr().FishNum();
        for (int group = 0; group < std::min(missing / 40 + 1, 4) && missing > 0; ++group)
            SendGroup();
        const std::vector<sandbox::Seat*> seats = table.Seats();
        for (int shot = shown.bullets; shot < load.bullets && shot < shown.bullets + 8; ++shot) {
            sandbox::Seat& seat = *seats[m_NextSeat++ % seats.size()];
            NetCmdBullet request;
            request.Degree = AimAt(seat.Anchor(), {m_Dice.Range(-30.0f, 30.0f), m_Dice.Range(-16.0f, 16.0f)});
            table.Fire(seat, request);
        }
        m_Game.Server().Get<sandbox::Tables>().Controls.Catches =
            catches && (shown.coins < load.coins || shown.labels < load.labels) ? sandbox::Luck::AlwaysCatch
                                                                                : sandbox::Luck::NeverCatch;
    }

    // Takes fish off the table, chosen at random, until the client swims no more than `count`: the server forgets
    // them and the client lets them go as it does those that swim off the end of their paths. They swim on out of
    // sight, and `BringBack` returns those still on their paths where they are then.
    void SetAside(int count) {
        std::vector<Fish*> fish(SceneRuntime::FishMgr().FishList().begin(), SceneRuntime::FishMgr().FishList().end());
        if (std::ssize(fish) <= count)
            return;
        m_Dice.Shuffle(fish);
        for (size_t i = size_t(count); i < fish.size(); ++i) {
            if (const sandbox::LiveFish* live = m_Table->Fish().Find(fish[i]->FishID()))
                m_Aside.push_back(*live);
            m_Table->Fish().Remove(fish[i]->FishID());
            SceneRuntime::FishMgr().DestroyFish(*fish[i]);
        }
    }

    // Returns the fish set aside as the server shows its sea to a player who sits down: each at its place and time on
    // its path. Only the client is told; the other players keep all that reaches them. How many were sent.
    int BringBack() {
        const sandbox::Seat* guest = m_Table->SeatOf(m_Game.Server().Player());
        if (!guest)
            throw std::logic_error("the guest has left the table");
        // The sandbox keeps every command that it sends for the tests to read; a thousand fish a block would pile up
        // there by the megabyte, and nothing here reads them.
        m_Game.Server().Tap().sent.Clear();
        int sent = 0;
        for (const sandbox::LiveFish& fish : std::exchange(m_Aside, {})) {
            const NetCmdSyncFish sync = fish.SyncCommand();
            std::optional<FishLaunch> launch =
                PlanFish(m_Table->Context().Paths, {sync.GroupID, sync.PathGroup, sync.PathIdx}, false);
            if (!launch)
                continue;
            launch->StartTime = sync.FishTime;
            if (sandbox::LiveFish* back = m_Table->Fish().Add(*launch)) {
                back->Package = fish.Package;
                m_Table->Context().Host.Send(guest->Player, back->SyncCommand());
                ++sent;
            }
        }
        return sent;
    }

    void SetCounting(bool counting) { m_Counting = counting; }

private:
    void SendGroup() {
        auto& spawner = m_Game.Server().Get<sandbox::Spawner>();
        using Stream = sandbox::Spawner::Stream;
        const Stream stream = m_Dice.Chance(0.7) ? Stream::Small : Stream::Middling;
        if (const auto* group = m_Dice.Pick(spawner.GroupsOf(stream))) {
            const u16* path = m_Dice.Pick(group->Paths);
            m_Table->Spawn(group->Id, path ? *path : 0);
        }
    }

    Game m_Game;
    sandbox::Table* m_Table = nullptr;
    std::array<std::unique_ptr<sandbox::Peer>, 3> m_Peers;
    Random m_Dice{12};
    size_t m_NextSeat = 0;
    std::vector<sandbox::LiveFish> m_Aside;
    bool m_Counting = false;
};

struct Figures {
    f64 frameVsFloor = 0;
    f64 p99VsMedian = 0;
    f64 medianMs = 0;
    int drawCalls = 0;
    f64 allocationsPerFrame = 0;
    f64 updateGrowth = 0;
    f64 peakRssMb = 0;
};

f64 PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<f64>(usage.ru_maxrss) / 1024;
}

void Report(std::string_view what, const Shown& shown) {
    std::fprintf(stderr, "%.*s: %d fish, %d bullets, %d coins, %d labels\n", int(what.size()), what.data(), shown.fish,
                 shown.bullets, shown.coins, shown.labels);
}

// Which objects cost draw calls: the count with each kind of object hidden in turn.
void ExplainDrawCalls() {
    const auto without = [](std::initializer_list<int Shown::*> kinds) {
        std::vector<Node*> hidden;
        ForEachShownObject([&](Node& node, int Shown::*kind) {
            if (std::ranges::find(kinds, kind) != kinds.end())
                hidden.push_back(&node);
        });
        for (Node* node : hidden)
            node->SetActive(false);
        const int calls = Renderer::MeasureFrame().drawCalls;
        for (Node* node : hidden)
            node->SetActive(true);
        return calls;
    };
    const FrameStats stats = Renderer::MeasureFrame();
    std::fprintf(stderr, "a frame: %d items, %d triangles\n", stats.items, stats.triangles);
    std::fprintf(stderr, "draw calls: %d; without fish %d, bullets %d, coins %d, labels %d; none of them %d\n",
                 without({}), without({&Shown::fish}), without({&Shown::bullets}), without({&Shown::coins}),
                 without({&Shown::labels}), without({&Shown::fish, &Shown::bullets, &Shown::coins, &Shown::labels}));
}

// Where the time of a drawn frame goes: the frame with each part of the scene hidden in turn.
void ExplainFrameTime(Bench& bench) {
    const auto median = [&] {
        std::vector<f64> times;
        for (int i = 0; i < 30; ++i)
            times.push_back(bench.Step(false));
        return Quantile(times, 0.5);
    };
    // Frames with and without the part in turns, so that a table that empties or a busier machine weighs on both.
    const auto without = [&](std::string_view what, const std::vector<Node*>& nodes) {
        std::vector<f64> with, less;
        for (int i = 0; i < 20; ++i) {
            with.push_back(bench.Step(false));
            for (Node* node : nodes)
                node->SetActive(false);
            less.push_back(bench.Step(false));
            for (Node* node : nodes)
                node->SetActive(true);
        }
        std::fprintf(stderr, "  without %.*s: %.2f ms, %.2f less\n", int(what.size()), what.data(), Quantile(less, 0.5),
                     Quantile(with, 0.5) - Quantile(less, 0.5));
    };
    std::fprintf(stderr, "frame time, steady: %.2f ms\n", median());
    {
        std::vector<f64> composing;
        for (int i = 0; i < 30; ++i) {
            const auto start = Clock::now();
            Renderer::MeasureFrame();
            composing.push_back(MillisecondsSince(start));
        }
        Display::SetDrawing(false);
        std::fprintf(stderr, "  composing alone %.2f ms, the frame undrawn %.2f ms\n", Quantile(composing, 0.5),
                     median());
        Display::SetDrawing(true);
    }
    const auto kind = [](int Shown::*wanted) {
        std::vector<Node*> nodes;
        ForEachShownObject([&](Node& node, int Shown::*kind) {
            if (kind == wanted)
                nodes.push_back(&node);
        });
        return nodes;
    };
    without("fish", kind(&Shown::fish));
    without("bullets", kind(&Shown::bullets));
    without("coins", kind(&Shown::coins));
    without("labels", kind(&Shown::labels));
    for (Node* root : Node::Roots()) {
        if (root->IsActiveInTree() && root->Name() == "SceneBackground") {
            for (Node* child : root->Children()) {
                without(child->Name(), {child});
                for (Node* grandchild : child->Children())
                    without(grandchild->Name(), {grandchild});
            }
        }
    }
    if (Node* panel = SceneObjMgr::Instance().UIPanelGoldEffectPoint()->Parent()) {
        for (Node* child : panel->Children()) {
            if (child->IsActiveInTree())
                without(child->Name(), {child});
        }
    }
}

constexpr int FramesOfAllocations = 50;

// The shots that are still flying on the server's side land without a catch, and the last commands arrive.
void LetTheServerFallQuiet(Bench& bench) {
    for (int i = 0; i < 10; ++i) {
        bench.TopUp({.fish = Heaviest.fish, .bullets = Heaviest.bullets}, false);
        bench.Step(true);
    }
    for (int i = 0; i < 10; ++i)
        bench.Step(false);
}

// A steady frame: the server is quiet, so nothing is launched and nothing caught, while all that was launched flies.
f64 MeasureAllocations(Bench& bench) {
    LetTheServerFallQuiet(bench);
    Report("steady frames", CountShown());
    allocations::BeginCounting();
    for (int i = 0; i < FramesOfAllocations; ++i)
        bench.Step(false);
    return static_cast<f64>(allocations::EndCounting()) / FramesOfAllocations;
}

struct SlowFrameNote {
    f64 ms;
    f64 floorMs;  // Of the bare loop's frame beside it.
    u64 glyphs;   // Rasterised in it.
    u64 pixelsSent;
    int glyphCacheEmptied;
    Shown shown;
};

// How the frames spread, in medians, and what was going on in the slowest of them: whether the frame prepared
// something (glyphs, pictures sent to the device), whether the table was fuller, or whether the bare loop beside it was
// slow too, which is the machine.
void ExplainSlowFrames(std::vector<SlowFrameNote> notes, f64 median, f64 floorMedian) {
    std::array<int, 9> spread{};
    for (const SlowFrameNote& note : notes)
        ++spread[std::min(spread.size() - 1, size_t(note.ms / median * 4))];
    std::fprintf(stderr, "frames by quarters of the median:");
    for (size_t bin = 0; bin < spread.size(); ++bin)
        std::fprintf(stderr, " %s%.2f: %d", bin + 1 == spread.size() ? ">=" : "<", f64(bin + 1) / 4, spread[bin]);
    std::fprintf(stderr, "\n");
    std::ranges::sort(notes, std::greater{}, &SlowFrameNote::ms);
    u64 glyphs = 0, pixels = 0;
    for (const SlowFrameNote& note : notes) {
        glyphs += note.glyphs;
        pixels += note.pixelsSent;
    }
    std::fprintf(stderr, "on average a frame rasterised %.1f glyphs and sent %.0f pixels\n",
                 f64(glyphs) / f64(notes.size()), f64(pixels) / f64(notes.size()));
    for (size_t i = 0; i < std::min<size_t>(8, notes.size()); ++i) {
        const SlowFrameNote& note = notes[i];
        std::fprintf(
            stderr,
            "  slow frame: %.2f medians, its floor %.2f of theirs; %llu glyphs, %llu pixels sent%s; %d fish, %d "
            "bullets, %d coins, %d labels\n",
            note.ms / median, note.floorMs / floorMedian, static_cast<unsigned long long>(note.glyphs),
            static_cast<unsigned long long>(note.pixelsSent), note.glyphCacheEmptied ? ", the glyph cache emptied" : "",
            note.shown.fish, note.shown.bullets, note.shown.coins, note.shown.labels);
    }
}

constexpr int DrawnFrames = 500;

void MeasureFrames(Bench& bench, Figures& figures) {
    constexpr int Frames = DrawnFrames;
    std::fprintf(stderr, "driver: %s\n", BareGlLoop::DriverName().c_str());
    // Before each pair, the floor is given a rectangle for each object that the table shows then: the count of coins
    // and the fish in sight change from frame to frame.
    BareGlLoop floor({}, 0);
    std::vector<f64> frames, floors, drawCalls, ratios, frameCpu, floorCpu;
    std::vector<SlowFrameNote> notes;
    notes.reserve(Frames);
    std::array<f64, std::size(Kinds)> timedArea{}, timedCount{};
    Shown sum;
    for (int i = 0; i < Frames; ++i) {
        bench.TopUp(Heaviest, true);
        ObjectSample shownNow;
        shownNow.Take();
        const std::vector<Rect> objects = AllRects(shownNow);
        floor.Place(objects, objects.size());
        for (size_t k = 0; k < std::size(Kinds); ++k) {
            timedArea[k] += shownNow.AverageArea(k);
            timedCount[k] += f64(shownNow.byKind[k].size());
        }
        // In turns, so that neither always follows the other.
        const auto timeFloor = [&] {
            const f64 cpu = ProcessCpuMs();
            const f64 ms = floor.Draw();
            floorCpu.push_back(ProcessCpuMs() - cpu);
            return ms;
        };
        const f64 bare1 = i % 2 ? timeFloor() : 0;
        const Renderer::Preparations before = Renderer::Prepared();
        const f64 frame = bench.Step(true, &frameCpu.emplace_back());
        const Renderer::Preparations after = Renderer::Prepared();
        const f64 bare = i % 2 ? bare1 : timeFloor();
        ratios.push_back(frame / bare);
        frames.push_back(frame);
        floors.push_back(bare);
        const Shown shown = CountShown();
        notes.push_back({frame, bare, after.glyphsRasterised - before.glyphsRasterised,
                         after.pixelsSent - before.pixelsSent, after.glyphCacheEmptied - before.glyphCacheEmptied,
                         shown});
        sum.fish += shown.fish;
        sum.bullets += shown.bullets;
        sum.coins += shown.coins;
        sum.labels += shown.labels;
        if (i % 10 == 0) {
            const int calls = Renderer::MeasureFrame().drawCalls;
            figures.drawCalls = std::max(figures.drawCalls, calls);
            drawCalls.push_back(calls);
        }
    }
    Report("timed frames, on average",
           {sum.fish / Frames, sum.bullets / Frames, sum.coins / Frames, sum.labels / Frames});
    std::fprintf(stderr, "draw calls: median %.0f, most %d\n", Quantile(drawCalls, 0.5), figures.drawCalls);
    std::fprintf(stderr, "the floor's objects, those on the screen, on average:");
    for (size_t k = 0; k < std::size(Kinds); ++k)
        std::fprintf(stderr, " %.0f %s of %.0f pixels", timedCount[k] / Frames, Kinds[k].second, timedArea[k] / Frames);
    std::fprintf(stderr, "\n");
    const f64 median = Quantile(frames, 0.5);
    figures.medianMs = median;
    figures.p99VsMedian = Quantile(frames, 0.99) / median;
    figures.frameVsFloor = Quantile(ratios, 0.5);
    std::fprintf(stderr, "frame over floor: median of the pairs %.2f (quartiles %.2f and %.2f), of the medians %.2f\n",
                 figures.frameVsFloor, Quantile(ratios, 0.25), Quantile(ratios, 0.75), median / Quantile(floors, 0.5));
    std::fprintf(stderr, "frame: median %.2f ms, p90 %.2f, p99 %.2f, worst %.2f; floor: median %.2f ms, p99 %.2f\n",
                 median, Quantile(frames, 0.9), Quantile(frames, 0.99), Quantile(frames, 1), Quantile(floors, 0.5),
                 Quantile(floors, 0.99));
    const auto total = [](const std::vector<f64>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0);
    };
    std::fprintf(stderr,
                 "time on the cores, all threads: frame median %.2f ms, floor median %.2f ms; frame over floor %.2f "
                 "(medians), %.2f (sums)\n",
                 Quantile(frameCpu, 0.5), Quantile(floorCpu, 0.5), Quantile(frameCpu, 0.5) / Quantile(floorCpu, 0.5),
                 total(frameCpu) / total(floorCpu));
    ExplainSlowFrames(notes, median, Quantile(floors, 0.5));
}

// The client's update alone, with nothing drawn and nothing caught, at two loads taken in turns: blocks of frames at
// the light load and at the heavy, one after the other, so that a neighbour busy for a while weighs on both alike. Each
// pair of blocks gives the ratio of its medians, and the figure is the median of those ratios. Between blocks the table
// is brought to the next load (fish set aside, or brought back and groups sent) and swims on at it for a moment before
// it is timed.
f64 MeasureUpdateGrowth(Bench& bench, const Load& light, const Load& heavy) {
    constexpr int Pairs = 32;
    constexpr int Frames = 40;    // Timed in each block.
    constexpr int Settling = 25;  // Once the load is reached, before the block is timed.
    struct Timed {
        std::vector<f64> updates;
        Shown sum;
    };
    const auto block = [&](const Load& load, Timed& all) {
        if (load.fish < SceneRuntime::FishMgr().FishNum()) {
            bench.SetAside(load.fish);
        } else {
            // They come over a few frames, so many at a time; none are sent before they are there.
            const int expected = SceneRuntime::FishMgr().FishNum() + bench.BringBack();
            for (int i = 0; i < 50 && SceneRuntime::FishMgr().FishNum() < expected - expected / 50; ++i)
                bench.Step(true);
        }
        for (int i = 0; i < 50 * 4 && SceneRuntime::FishMgr().FishNum() < load.fish; ++i) {
            bench.TopUp(load, false);
            bench.Step(true);
        }
        for (int i = 0; i < Settling; ++i) {
            bench.TopUp(load, false);
            bench.Step(true);
        }
        std::vector<f64> updates;
        for (int i = 0; i < Frames; ++i) {
            bench.TopUp(load, false);
            updates.push_back(bench.Step(true));
            const Shown shown = CountShown();
            all.sum.fish += shown.fish;
            all.sum.bullets += shown.bullets;
        }
        all.updates.insert(all.updates.end(), updates.begin(), updates.end());
        return Quantile(updates, 0.5);
    };
    // The heavy table first fills as a table does, over twenty seconds, so that its fish are of every age.
    bench.Fill(heavy, false);
    Timed lightAll, heavyAll;
    std::vector<f64> ratios;
    for (int pair = 0; pair < Pairs; ++pair) {
        const f64 lightMs = block(light, lightAll);
        ratios.push_back(block(heavy, heavyAll) / lightMs);
    }
    for (const Timed* timed : {&lightAll, &heavyAll}) {
        const auto frames = int(timed->updates.size());
        std::fprintf(stderr, "update of %d fish and %d bullets on average: median %.3f ms, quartiles %.3f and %.3f\n",
                     timed->sum.fish / frames, timed->sum.bullets / frames, Quantile(timed->updates, 0.5),
                     Quantile(timed->updates, 0.25), Quantile(timed->updates, 0.75));
    }
    const f64 growth = Quantile(ratios, 0.5);
    std::fprintf(stderr,
                 "update growth: median of %d pairs of blocks %.2f (quartiles %.2f and %.2f, least %.2f, most %.2f), "
                 "of all the frames' medians %.2f\n",
                 Pairs, growth, Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(ratios, 0),
                 Quantile(ratios, 1), Quantile(heavyAll.updates, 0.5) / Quantile(lightAll.updates, 0.5));
    return growth;
}

// Under callgrind, started with its instrumentation and collection off: the instructions of the client's updates, with
// nothing drawn and nothing caught, at the light load and then at the heavy, each written out as a dump of its own
// named "light" or "heavy" for scripts/bench to read. The clock is stepped and every die seeded, so the counts come out
// the same in every run. The table is filled and played at its heaviest, with catches, and then kept at 300 fish and
// 100 bullets; then groups are sent until it swims 1,200, and it is kept so. Off callgrind it only plays those frames.
int CountUpdateGrowth() {
    constexpr int Frames = 250;  // Counted at each load.
    constexpr Load Light{.fish = Heaviest.fish, .bullets = Heaviest.bullets};
    constexpr Load Heavy{.fish = GrownFish, .bullets = Heaviest.bullets};
    Bench bench(false);
    bench.SitDown();
    bench.Fill(Heaviest, true);
    // Played on as the drawn run plays before it turns to the update: its timed frames, with catches, and its steady
    // frames, so that the light table holds what the update was first measured on (83 bullets in the air on average).
    for (int i = 0; i < DrawnFrames; ++i) {
        bench.TopUp(Heaviest, true);
        bench.Step(true);
    }
    LetTheServerFallQuiet(bench);
    for (int i = 0; i < FramesOfAllocations; ++i)
        bench.Step(false);
    const auto count = [&](const Load& load, const char* name) {
        bench.Fill(load, false);
        CALLGRIND_START_INSTRUMENTATION;
        bench.SetCounting(true);
        Shown sum;
        for (int i = 0; i < Frames; ++i) {
            bench.TopUp(load, false);
            bench.Step(true);
            const Shown shown = CountShown();
            sum.fish += shown.fish;
            sum.bullets += shown.bullets;
        }
        bench.SetCounting(false);
        CALLGRIND_DUMP_STATS_AT(name);
        CALLGRIND_STOP_INSTRUMENTATION;
        std::fprintf(stderr, "counted %d updates at the %s load, of %d fish and %d bullets on average\n", Frames, name,
                     sum.fish / Frames, sum.bullets / Frames);
    };
    count(Light, "light");
    count(Heavy, "heavy");
    std::printf("counted_updates %d\n", Frames);
    return 0;
}

int Run() {
    Figures figures;
    Bench bench(true);
    bench.SitDown();
    bench.Fill(Heaviest, true);
    Report("filled", CountShown());
    ExplainDrawCalls();
    if (std::getenv("BENCH_EXPLAIN")) {
        for (Node* root : Node::Roots()) {
            if (root->IsActiveInTree())
                ExplainFill(*root, 0);
        }
        ExplainObjectFill();
        ExplainFrameTime(bench);
        // Those frames let the table empty.
        bench.Fill(Heaviest, true);
    }
    MeasureFrames(bench, figures);
    // After ten seconds at the heaviest, the pools have grown to what the table needs.
    figures.allocationsPerFrame = MeasureAllocations(bench);

    Display::SetDrawing(false);
    figures.updateGrowth = MeasureUpdateGrowth(bench, {.fish = Heaviest.fish, .bullets = Heaviest.bullets},
                                               {.fish = GrownFish, .bullets = Heaviest.bullets});
    figures.peakRssMb = PeakRssMb();
    std::fprintf(stderr, "pictures on the device at the end: %.0f MB\n", f64(Renderer::PictureBytes()) / (1 << 20));

    std::printf("frame_vs_floor %.2f\n", figures.frameVsFloor);
    std::printf("frame_p99_vs_median %.2f\n", figures.p99VsMedian);
    std::printf("frame_median_ms %.2f\n", figures.medianMs);
    std::printf("draw_calls %d\n", figures.drawCalls);
    std::printf("allocations_per_frame %.2f\n", figures.allocationsPerFrame);
    std::printf("update_growth_4x_time %.2f\n", figures.updateGrowth);
    std::printf("peak_rss_mb %.0f\n", figures.peakRssMb);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--count-update")
        return RunBenchmark("table_bench", CountUpdateGrowth);
    if (argc != 1) {
        std::fprintf(stderr, "usage: table_bench [--count-update]\n");
        return 2;
    }
    return RunBenchmark("table_bench", Run);
}
