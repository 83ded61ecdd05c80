// A monkey in each of the hall's windows and the slot game's. For thirty minutes of game time in all, shared across
// the hall's windows, and a few minutes in each of the slot game's, it opens one window at a time and taps, drags,
// types into its text fields and presses the back key in it and in whatever it opens; now and then the line breaks.
// It plays in the window, not in the hall or the slot game behind. After each visit it closes what it opened, as a
// player would, and home must show what it showed before, with no wait box or loading view left. Each window is
// visited at least three times with one seed: the first visit loads and caches, so from each later visit to the
// next, nodes, routines and listeners must not grow. The windows are shared out among a few tests, which ctest runs
// side by side.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "engine/os/input.h"
#include "engine/render/drawable.h"
#include "engine/resources/prefab.h"
#include "global_ui/exit_windows.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_select_room.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "sandbox/sandbox.h"
#include "scene_hud/guide/guid.h"
#include "shop/bag/ui_bag_wnd.h"
#include "social/info/ui_information_wnd.h"
#include "tests/app/visited_windows.h"
#include "tests/rig/census.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/pointer/pointer.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 HallMinutes = 30;
constexpr int HallShareCount = 6;
// Of each of the slot game's windows, which has a test of its own.
constexpr f32 SlotMinutes = 10;
constexpr std::size_t VisitsOfEach = 3;
// A visit that first opened something from the window is not compared, so the window is visited again.
constexpr std::size_t ExtraVisits = 2;
constexpr f32 StepSeconds = 0.4f;
constexpr f32 LineCutSeconds = 150;
// Longer than any wait of the game: the logon's time-out, five reconnections, a slow download.
constexpr f32 LongestWait = 90;
// Between two taps on what closes a window.
constexpr f32 CloseSeconds = 0.5f;
// What a closed window and the requests that it made take to end.
constexpr f32 SettlingSeconds = 3;
// Whether a finger can reach a control is slow to find out, so only a few of those picked are asked.
constexpr int Tries = 8;

// What players type, and what they should not.
constexpr const char* Typing[] = {"",
                                  "reef",
                                  "12345678901234567890",
                                  "-1",
                                  "0",
                                  "{0}",
                                  "[ff0000]red[-]",
                                  "黄金鱼王",
                                  "🐟🐠",
                                  "a b\tc",
                                  "%s%n",
                                  "999999999999",
                                  "名字很长很长很长很长很长很长很长很长很长很长"};

// Opened bare, these lack what their openers set up, and with it their way out, which the monkey cannot reach: so
// their openers' part is played for them. What they open must close by itself all the same.
constexpr std::string_view ClosedByTheirOpeners[] = {
    GUID::WindowPath,              // Stays open between the steps of a guide, and shows one only when given it.
    UIEffectPlayWnd::WindowPath,   // Its level arms the tap that ends it, and the time after which it ends.
    HallSelectRoom::WindowPath,    // Its table type arms its close button.
    UIInformationWnd::WindowPath,  // The player that it shows arms its close button.
    UIBagWnd::WindowPath,          // The hall's bar, which opens it, shows the way back.
};

// Names and texts of what closes a window or a dialog, best first.
constexpr const char* ClosingNames[] = {"close", "closebtn",   "buttonclose", "closebutton", "btnclose",
                                        "back",  "backbutton", "exit",        "cancel",      "okbutton",
                                        "okbtn", "break",      "mask"};
constexpr const char* ClosingTexts[] = {"OK", "Close", "Cancel", "Stay", "Back", "Later", "No"};

LogicType Stage() {
    return LogicManager::Instance().ActiveLogicType();
}

bool IsWaiting() {
    return GlobalLoading::IsUp() || GlobalHallUIMgr::Instance().SysTipsUI().IsWaiting();
}

// Whether anything at or below the node is drawn: a window may stay open with nothing to show, as the guide does
// between its steps.
bool ShowsAnything(const Node& node) {
    if (!node.IsActive())
        return false;
    if (const Ref<Drawable> drawn = node.Get<Drawable>(); drawn && !dynamic_cast<const DrawGroup*>(drawn.Get()))
        return true;
    return std::ranges::any_of(node.ChildSpan(), [](const Node* child) { return ShowsAnything(*child); });
}

// The windows that are open and show something.
std::set<std::string> OpenWindows() {
    std::set<std::string> open;
    for (const std::string& path : WindowsManager::Instance().KnownWindows()) {
        const Ref<Node> window = WindowsManager::Instance().GetWindow(path);
        if (WindowsManager::Instance().IsOpenState(path) && window && ShowsAnything(*window))
            open.insert(path);
    }
    return open;
}

// Whether a label shown on the control reads exactly that.
bool Holds(const Node& node, std::string_view text) {
    if (!node.IsActive())
        return false;
    if (const Ref<Label> label = node.Get<Label>(); label && label->IsShown() && label->ShownText() == text)
        return true;
    return std::ranges::any_of(node.ChildSpan(), [&](const Node* child) { return Holds(*child, text); });
}

// How well a control looks like one that closes what it is on: lower is better, and none is no closer.
std::optional<std::size_t> ClosingRank(const Node& node) {
    const std::string name = ToLower(node.Name());
    for (std::size_t rank = 0; rank < std::size(ClosingNames); ++rank) {
        if (name == ClosingNames[rank])
            return rank;
    }
    for (std::size_t rank = 0; rank < std::size(ClosingTexts); ++rank) {
        if (Holds(node, ClosingTexts[rank]))
            return std::size(ClosingNames) + rank;
    }
    if (Contains(name, "close") || Contains(name, "back"))
        return std::size(ClosingNames) + std::size(ClosingTexts);
    return std::nullopt;
}

// What a visit left: how much, and of which nodes, by the path of each.
struct Leftovers {
    Census Counts;
    std::map<std::string, std::size_t> Paths;
};

void CountPaths(const Node& node, const std::string& above, std::map<std::string, std::size_t>& paths) {
    const std::string path = above + '/' + node.Name();
    ++paths[path];
    for (const Node* child : node.ChildSpan())
        CountPaths(*child, path, paths);
}

Leftovers TakeStock() {
    Leftovers left{TakeCensus(), {}};
    for (const Node* root : Node::Roots())
        CountPaths(*root, "", left.Paths);
    return left;
}

// The paths that a visit left for the first time: something that it loaded then, and keeps.
std::vector<std::string> NewPaths(const Leftovers& before, const Leftovers& after) {
    std::vector<std::string> paths;
    for (const auto& [path, count] : after.Paths) {
        if (!before.Paths.contains(path))
            paths.push_back(path);
    }
    return paths;
}

// Those of which there are more.
std::vector<std::string> GrownPaths(const Leftovers& before, const Leftovers& after) {
    std::vector<std::string> paths;
    for (const auto& [path, count] : after.Paths) {
        const auto earlier = before.Paths.find(path);
        if (earlier != before.Paths.end() && count > earlier->second)
            paths.push_back(fmt::format("{} ({} -> {})", path, earlier->second, count));
    }
    return paths;
}

class WindowMonkey {
public:
    WindowMonkey(Game& game, u64 seed, Home home) : m_Game(game), m_Seed(seed), m_Home(home) {
        m_ExitWindow = Resources::TryLoad<Prefab>(UIExitWnd::WindowPath)->Root().Name();
    }

    // Home as it stands now is what every visit must leave: the windows open, and what is shown on the UI's panel
    // and beside it.
    void LearnHome() {
        m_Game.RunFor(SettlingSeconds);
        m_HomeWindows = OpenWindows();
        m_HomeParts.clear();
        m_HomeControls.clear();
        const Ref<Node> panel = SceneObjMgr::Instance().UIPanelTransform();
        for (const Node* part : panel->ChildSpan()) {
            if (part->IsActive())
                m_HomeParts.insert(part->Name());
        }
        m_HomeShown.clear();
        for (const auto& [node, point] : m_Game.TouchPoints()) {
            m_HomeShown.insert(node->Path());
            if (!IsOnPanel(*node))
                m_HomeControls.insert(node->Path());
        }
    }

    bool IsPartOfHome(const VisitedWindow& window) const { return m_HomeWindows.contains(window.Path); }

    // Which windows are pages of the hall, turned to as a player turns to them: their way back is on the hall's bar.
    void LearnThePages() {
        for (auto page = static_cast<u8>(Hall_State::Hall_SelectRoom); page <= static_cast<u8>(Hall_State::Hall_Task);
             ++page) {
            HallRunTimeInfo::Login_UI()->ChangeHallWind(static_cast<Hall_State>(page));
            m_Game.RunFor(1);
            for (const std::string& path : OpenWindows()) {
                if (!m_HomeWindows.contains(path))
                    m_Pages.try_emplace(path, static_cast<Hall_State>(page));
            }
        }
        HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
        m_Game.RunFor(SettlingSeconds);
    }

    // Plays in the window for that long, then closes what is open, and says what is left.
    Leftovers Visit(const VisitedWindow& window, f32 seconds, bool cutTheLine) {
        m_Window = &window;
        m_Dice = Random(m_Seed ^ std::hash<std::string_view>()(window.Name));
        Open();
        for (f32 played = 0; played < seconds && !testing::Test::HasFatalFailure(); played += StepSeconds) {
            if (cutTheLine && played >= seconds / 2) {
                cutTheLine = false;
                m_Game.Server().CutLines();
            }
            ActOnce();
            m_Game.RunFor(StepSeconds);
            Watch();
        }
        CloseEverything();
        if (std::ranges::count(ClosedByTheirOpeners, window.Path) &&
            WindowsManager::Instance().IsOpenState(window.Path)) {
            WindowsManager::Instance().DestroyWindow(window.Path);
            CloseEverything();
        }
        m_Game.RunFor(SettlingSeconds);
        // What the visit set going may still bring something up once the rest has closed, as a level's reward after
        // the shop: a player closes that too.
        CloseEverything();
        ExpectHomeAsItWas();
        return TakeStock();
    }

private:
    // A quit would end the game, and with it the monkey.
    bool Quits(const Node& node) const {
        const std::string path = node.Path();
        return Contains(path, "TuiChuButton") || Contains(path, "BlockingMessage") ||
               (Contains(path, m_ExitWindow) && Contains(path, "RightBtn"));
    }

    static bool IsOnPanel(const Node& node) {
        const Node* panel = SceneObjMgr::Instance().UIPanelTransform().Get();
        for (const Node* above = &node; above; above = above->Parent()) {
            if (above == panel)
                return true;
        }
        return false;
    }

    bool IsPartOfHome(const Node& node) const {
        const Node* parent = node.Parent();
        if (parent && parent == SceneObjMgr::Instance().UIPanelTransform().Get())
            return m_HomeParts.contains(node.Name());
        return node.Get<HitArea>() && m_HomeControls.contains(node.Path());
    }

    // The monkey plays in the window and in what it opens, not in the hall behind.
    bool Mine(const Node* node) const {
        if (!node || Quits(*node))
            return false;
        for (const Node* above = node; above; above = above->Parent()) {
            if (IsPartOfHome(*above))
                return false;
        }
        return true;
    }

    void CollectControls(Node& node, std::vector<Ref<Node>>& controls) const {
        if (!node.IsActive() || IsPartOfHome(node))
            return;
        if (const Ref<HitArea> area = node.Get<HitArea>(); area && area->IsShown() && !Quits(node))
            controls.emplace_back(&node);
        for (Node* child : node.ChildSpan())
            CollectControls(*child, controls);
    }

    // The shown controls of the window and of what it opened, whether a finger can reach them or not.
    std::vector<Ref<Node>> Controls() const {
        std::vector<Ref<Node>> controls;
        for (Node* root : Node::Roots())
            CollectControls(*root, controls);
        return controls;
    }

    // A page of the hall is left by the way back on the hall's own bar, which the main page does not show.
    std::vector<Ref<Node>> WaysBack() const {
        std::vector<Ref<Node>> ways;
        const std::function<void(Node&)> visit = [&](Node& node) {
            if (!node.IsActive())
                return;
            const std::string name = ToLower(node.Name());
            if (node.Get<HitArea>() && std::ranges::count(ClosingNames, name) && !m_HomeShown.contains(node.Path()))
                ways.emplace_back(&node);
            for (Node* child : node.ChildSpan())
                visit(*child);
        };
        for (const std::string& path : m_HomeWindows) {
            if (const Ref<Node> window = WindowsManager::Instance().GetWindow(path))
                visit(*window);
        }
        return ways;
    }

    // The first of a few of them that a finger can reach, and where.
    std::optional<std::pair<Ref<Node>, Vec2>> Reach(std::vector<Ref<Node>> controls, bool anyOrder = true) {
        if (anyOrder)
            m_Dice.Shuffle(controls);
        for (int tried = 0; tried < Tries && tried < static_cast<int>(controls.size()); ++tried) {
            if (const auto point = Pointer::FindPressPoint(*controls[tried]))
                return std::pair{controls[tried], *point};
        }
        return std::nullopt;
    }

    // Home, or the stage that the window is open on.
    bool OnItsStage() const { return Stage() == StageOf(m_Home) || Stage() == m_Window->Stage; }

    bool IsOver(const std::vector<Ref<Node>>& controls) const {
        return m_Window->IsOver ? m_Window->IsOver() : controls.empty();
    }

    void ActOnce() {
        if (!OnItsStage())
            return GoBack();
        std::vector<Ref<Node>> controls = Controls();
        if (IsOver(controls) && !IsWaiting()) {
            // The monkey closed it, or it closed itself: a player opens it again.
            Open();
            controls = Controls();
        }
        const i32 roll = m_Dice.Range(0, 100);
        const Vec2 anywhere(m_Dice.Range(0.f, 1280.f), m_Dice.Range(0.f, 720.f));  // The rig's window.
        if (roll < 55) {
            if (const auto control = Reach(controls))
                m_Game.TapAt(control->second);
        } else if (roll < 70) {
            std::erase_if(controls, [](const Ref<Node>& control) { return !control->Get<TextInput>(); });
            if (const auto field = Reach(controls))
                TypeInto(field->second);
        } else if (roll < 85) {
            const auto control = Reach(controls);
            const Vec2 start = control ? control->second : anywhere;
            if (!Mine(Pointer::HitTest(start).Get()))
                return;
            m_Game.PointerDown(start);
            for (int step = 1; step <= 8; ++step)
                m_Game.PointerMove(start + Vec2(m_Dice.Range(-300.f, 300.f), m_Dice.Range(-200.f, 200.f)));
            m_Game.PointerUp();
        } else if (roll < 95) {
            const Ref<Node> there = Pointer::HitTest(anywhere);
            if (!there || Mine(there.Get()))
                m_Game.TapAt(anywhere);
        } else {
            m_Game.Press(Key::Escape);
        }
    }

    // Over on a stage of its own, as the slot game's curtain is once the game has started behind it: a player leaves
    // what it opened, and comes in again.
    void Open() {
        if (Stage() != StageOf(m_Home))
            CloseEverything();
        if (Stage() != StageOf(m_Home))
            GoBack();
        if (testing::Test::HasFatalFailure())
            return;
        if (const auto page = m_Pages.find(m_Window->Path); page != m_Pages.end()) {
            HallRunTimeInfo::Login_UI()->ChangeHallWind(page->second);
            m_Game.RunFor(1);
        } else {
            m_Window->Open(m_Game);
        }
    }

    void TypeInto(Vec2 field) {
        m_Game.TapAt(field);
        if (!Input::IsTakingText())
            return;
        Input::FeedKey(Key::SelectAll);
        const std::string text = Typing[m_Dice.Range(0, static_cast<i32>(std::size(Typing)))];
        if (text.empty())
            Input::FeedKey(Key::Backspace);
        else
            Input::FeedText(text);
        if (m_Dice.Range(0, 3) == 0)
            Input::FeedKey(Key::Enter);
        m_Game.RunFrames();
    }

    // A button of the window's took the player elsewhere, or the line's loss did, or the window is over.
    void GoBack() { ASSERT_TRUE(GoHome(m_Game, m_Home)) << "nothing brought the player home"; }

    // As a player would: close buttons, and their like, of what the monkey opened, until home is as it was. Some
    // windows have no way out but to play to their end, as the slot game's bonus wheel does.
    void CloseEverything() {
        for (int round = 0; round < LongestWait / CloseSeconds && !testing::Test::HasFatalFailure(); ++round) {
            if (!OnItsStage())
                GoBack();
            std::vector<Ref<Node>> closers = Controls();
            if (closers.empty() && OpenWindows() == m_HomeWindows && Stage() == StageOf(m_Home))
                return;
            std::ranges::copy(WaysBack(), std::back_inserter(closers));
            std::vector<std::pair<std::size_t, Ref<Node>>> ranked;
            for (const Ref<Node>& control : closers) {
                if (const auto rank = ClosingRank(*control))
                    ranked.emplace_back(*rank, control);
            }
            std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, Ref<Node>>::first);
            closers.clear();
            for (const auto& [rank, control] : ranked)
                closers.push_back(control);
            // One that closes nothing would be tapped for ever, so each round begins one further on.
            if (!closers.empty())
                std::ranges::rotate(closers, closers.begin() + round % static_cast<int>(closers.size()));
            if (const auto closer = Reach(closers, false))
                m_Game.TapAt(closer->second);
            m_Game.RunFor(CloseSeconds);
        }
    }

    // Nothing that the monkey opened stays on screen.
    void ExpectHomeAsItWas() {
        EXPECT_EQ(Stage(), StageOf(m_Home)) << "the stage after a visit to " << m_Window->Name;
        EXPECT_EQ(OpenWindows(), m_HomeWindows) << "the windows open after a visit to " << m_Window->Name;
        if (const auto left = Reach(Controls()))
            ADD_FAILURE() << left->first->Path() << " is shown after a visit to " << m_Window->Name;
        EXPECT_FALSE(IsWaiting()) << "a wait box or the loading view after a visit to " << m_Window->Name;
    }

    void Watch() {
        ASSERT_FALSE(Engine::IsQuitRequested());
        m_Waited = IsWaiting() ? m_Waited + StepSeconds : 0;
        ASSERT_LT(m_Waited, LongestWait) << "A wait box or the loading view stays up in " << m_Window->Name;
    }

    Game& m_Game;
    u64 m_Seed;
    Home m_Home;
    Random m_Dice{0};
    std::string m_ExitWindow;
    std::set<std::string> m_HomeWindows;
    std::set<std::string> m_HomeParts;     // By name, on the UI's panel.
    std::set<std::string> m_HomeControls;  // By path, elsewhere.
    std::set<std::string> m_HomeShown;     // The paths of all that a finger could reach.
    std::map<std::string, Hall_State, std::less<>> m_Pages;
    const VisitedWindow* m_Window = nullptr;
    f32 m_Waited = 0;
};

// The windows of one test, and the game time shared among them.
struct Share {
    std::string Name;
    std::vector<VisitedWindow> Windows;
    Home From = Home::Hall;
    f32 Minutes = 0;
    u64 Seed = 0;
    bool HallPages = false;  // Some of the windows are pages of the hall, turned to as a player turns to them.
};

std::vector<Share> HallShares() {
    const std::vector<VisitedWindow> all = HallWindows();
    std::vector<Share> shares;
    for (int share = 0; share < HallShareCount; ++share) {
        Share& next = shares.emplace_back(Share{.Name = std::to_string(share),
                                                .Minutes = HallMinutes / HallShareCount,
                                                .Seed = static_cast<u64>(share) + 1,
                                                .HallPages = true});
        for (std::size_t index = share; index < all.size(); index += HallShareCount)
            next.Windows.push_back(all[index]);
    }
    return shares;
}

// A test for each window, which it visits from where a player opens it.
std::vector<Share> SlotShares() {
    std::vector<Share> shares;
    for (const VisitedWindow& window : SlotWindows())
        shares.push_back(
            {.Name = window.Name, .Windows = {window}, .From = window.From, .Minutes = SlotMinutes, .Seed = 1});
    return shares;
}

void PrintTo(const Share& share, std::ostream* out) {
    *out << share.Name;
}

class WindowMonkeys : public testing::TestWithParam<Share> {};

TEST_P(WindowMonkeys, DoNoHarm) {
    const Share& share = GetParam();
    std::vector<VisitedWindow> windows = share.Windows;

    Game game;
    LogOnAsGuest(game);
    ASSERT_TRUE(GoHome(game, share.From));
    WindowMonkey monkey(game, share.Seed, share.From);
    monkey.LearnHome();
    if (share.HallPages)
        monkey.LearnThePages();
    std::erase_if(windows, [&](const VisitedWindow& window) { return monkey.IsPartOfHome(window); });
    ASSERT_FALSE(windows.empty());

    const f32 visitSeconds = share.Minutes * 60 / static_cast<f32>(windows.size() * VisitsOfEach);
    // A test of one window cuts the line in its first visit.
    f32 sinceLineCut = windows.size() == 1 ? LineCutSeconds : 0;
    for (const VisitedWindow& window : windows) {
        SCOPED_TRACE(window.Name);
        std::vector<Leftovers> after;
        for (std::size_t visit = 0; visit < VisitsOfEach + ExtraVisits && !HasFatalFailure(); ++visit) {
            sinceLineCut += visitSeconds;
            const bool cut = visit == 0 && sinceLineCut >= LineCutSeconds;
            if (cut)
                sinceLineCut = 0;
            after.push_back(monkey.Visit(window, visitSeconds, cut));
            if (after.size() >= VisitsOfEach && NewPaths(after[after.size() - 2], after.back()).empty())
                break;
        }
        if (HasFatalFailure())
            return;
        const Leftovers& earlier = after[after.size() - 2];
        const Leftovers& later = after.back();
        if (const std::vector<std::string> loaded = NewPaths(earlier, later); !loaded.empty()) {
            std::cout << window.Name << ": each visit loaded something anew, such as " << loaded.front() << '\n';
            continue;
        }
        EXPECT_LE(later.Counts.Nodes, earlier.Counts.Nodes)
            << "nodes grew from one visit to the next: " << testing::PrintToString(GrownPaths(earlier, later));
        EXPECT_LE(later.Counts.Routines, earlier.Counts.Routines) << "routines grew from one visit to the next";
        EXPECT_LE(later.Counts.Listeners, earlier.Counts.Listeners) << "listeners grew from one visit to the next";
    }
}

std::string ShareName(const testing::TestParamInfo<Share>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Seeded, WindowMonkeys, testing::ValuesIn(HallShares()), ShareName);
INSTANTIATE_TEST_SUITE_P(SlotGame, WindowMonkeys, testing::ValuesIn(SlotShares()), ShareName);

}  // namespace
