// A monkey in each of the hall's windows. For thirty minutes of game time in all, shared across the windows, it opens
// one window at a time and taps, drags, types into its text fields and presses the back key in it and in whatever it
// opens; now and then the line breaks. It plays in the window, not in the hall behind. After each visit it closes
// what it opened, as a player would, and the hall must show what it showed before, with no wait box or loading view
// left. Each window is visited at least three times with one seed: the first visit loads and caches, so from each
// later visit to the next, nodes, routines and listeners must not grow. The windows are shared out among a few tests,
// which ctest runs side by side.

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
#include "tests/app/hall_windows.h"
#include "tests/rig/census.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/pointer/pointer.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 Minutes = 30;
constexpr int Shares = 6;
constexpr std::size_t VisitsOfEach = 3;
// A visit that first opened something from the window is not compared, so the window is visited again.
constexpr std::size_t ExtraVisits = 2;
constexpr f32 StepSeconds = 0.4f;
constexpr f32 LineCutSeconds = 150;
// Longer than any wait of the game: the logon's time-out, five reconnections, a slow download.
constexpr f32 LongestWait = 90;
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
    WindowMonkey(Game& game, u64 seed) : m_Game(game), m_Seed(seed) {
        m_ExitWindow = Resources::TryLoad<Prefab>(UIExitWnd::WindowPath)->Root().Name();
    }

    // The hall as it stands now is what every visit must leave: the windows open, and what is shown on the UI's
    // panel and beside it.
    void LearnTheHall() {
        m_Game.RunFor(SettlingSeconds);
        m_Hall = OpenWindows();
        m_HallParts.clear();
        m_HallControls.clear();
        const Ref<Node> panel = SceneObjMgr::Instance().UIPanelTransform();
        for (const Node* part : panel->ChildSpan()) {
            if (part->IsActive())
                m_HallParts.insert(part->Name());
        }
        m_HallShown.clear();
        for (const auto& [node, point] : m_Game.TouchPoints()) {
            m_HallShown.insert(node->Path());
            if (!IsOnPanel(*node))
                m_HallControls.insert(node->Path());
        }
    }

    bool IsPartOfTheHall(const WindowClass& window) const { return m_Hall.contains(std::string(window.Path)); }

    // Which windows are pages of the hall, turned to as a player turns to them: their way back is on the hall's bar.
    void LearnThePages() {
        for (auto page = static_cast<u8>(Hall_State::Hall_SelectRoom); page <= static_cast<u8>(Hall_State::Hall_Task);
             ++page) {
            HallRunTimeInfo::Login_UI()->ChangeHallWind(static_cast<Hall_State>(page));
            m_Game.RunFor(1);
            for (const std::string& path : OpenWindows()) {
                if (!m_Hall.contains(path))
                    m_Pages.try_emplace(path, static_cast<Hall_State>(page));
            }
        }
        HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
        m_Game.RunFor(SettlingSeconds);
    }

    // Plays in the window for that long, then closes what is open, and says what is left.
    Leftovers Visit(const WindowClass& window, f32 seconds, bool cutTheLine) {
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
        ExpectTheHallAsItWas();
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

    bool IsPartOfTheHall(const Node& node) const {
        const Node* parent = node.Parent();
        if (parent && parent == SceneObjMgr::Instance().UIPanelTransform().Get())
            return m_HallParts.contains(node.Name());
        return node.Get<HitArea>() && m_HallControls.contains(node.Path());
    }

    // The monkey plays in the window and in what it opens, not in the hall behind.
    bool Mine(const Node* node) const {
        if (!node || Quits(*node))
            return false;
        for (const Node* above = node; above; above = above->Parent()) {
            if (IsPartOfTheHall(*above))
                return false;
        }
        return true;
    }

    void CollectControls(Node& node, std::vector<Ref<Node>>& controls) const {
        if (!node.IsActive() || IsPartOfTheHall(node))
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
            if (node.Get<HitArea>() && std::ranges::count(ClosingNames, name) && !m_HallShown.contains(node.Path()))
                ways.emplace_back(&node);
            for (Node* child : node.ChildSpan())
                visit(*child);
        };
        for (const std::string& path : m_Hall) {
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

    void ActOnce() {
        if (Stage() != LogicType::LOGIC_HALL)
            return BackToTheHall();
        std::vector<Ref<Node>> controls = Controls();
        if (controls.empty() && !IsWaiting()) {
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

    void Open() {
        if (const auto page = m_Pages.find(m_Window->Path); page != m_Pages.end()) {
            HallRunTimeInfo::Login_UI()->ChangeHallWind(page->second);
            m_Game.RunFor(1);
        } else {
            OpenBare(m_Game, *m_Window);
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

    // A button of the window's took the player elsewhere, or the line's loss did.
    void BackToTheHall() {
        m_Game.RunUntil([] { return Stage() != LogicType::LOGIC_HALL || !GlobalLoading::IsUp(); }, "a stage", 60);
        if (Stage() == LogicType::LOGIC_LOGON) {
            ASSERT_TRUE(LogOffAndTidyUp(m_Game)) << "nothing brought the logon buttons back";
            LogOnAsGuest(m_Game);
        } else if (Stage() == LogicType::LOGIC_SCENE) {
            LeaveTable(m_Game);
        } else if (Stage() != LogicType::LOGIC_HALL) {
            LogicManager::Instance().GotoHall();
            RunUntilLoggedOn(m_Game);
        }
    }

    // As a player would: close buttons, and their like, of what the monkey opened, until the hall is as it was.
    void CloseEverything() {
        for (int round = 0; round < 40 && !testing::Test::HasFatalFailure(); ++round) {
            if (Stage() != LogicType::LOGIC_HALL)
                BackToTheHall();
            std::vector<Ref<Node>> closers = Controls();
            if (closers.empty() && OpenWindows() == m_Hall)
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
            m_Game.RunFor(0.5f);
        }
    }

    // Nothing that the monkey opened stays on screen.
    void ExpectTheHallAsItWas() {
        EXPECT_EQ(OpenWindows(), m_Hall) << "the windows open after a visit to " << m_Window->Name;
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
    Random m_Dice{0};
    std::string m_ExitWindow;
    std::set<std::string> m_Hall;
    std::set<std::string> m_HallParts;     // By name, on the UI's panel.
    std::set<std::string> m_HallControls;  // By path, elsewhere.
    std::set<std::string> m_HallShown;     // The paths of all that a finger could reach.
    std::map<std::string, Hall_State, std::less<>> m_Pages;
    const WindowClass* m_Window = nullptr;
    f32 m_Waited = 0;
};

class WindowMonkeys : public testing::TestWithParam<int> {};

TEST_P(WindowMonkeys, DoNoHarm) {
    const int share = GetParam();
    std::vector<const WindowClass*> windows;
    const std::vector<const WindowClass*> all = HallWindows();
    for (std::size_t index = share; index < all.size(); index += Shares)
        windows.push_back(all[index]);

    Game game;
    LogOnAsGuest(game);
    WindowMonkey monkey(game, static_cast<u64>(share) + 1);
    monkey.LearnTheHall();
    monkey.LearnThePages();
    std::erase_if(windows, [&](const WindowClass* window) { return monkey.IsPartOfTheHall(*window); });
    ASSERT_FALSE(windows.empty());

    const f32 visitSeconds = Minutes * 60 / Shares / static_cast<f32>(windows.size() * VisitsOfEach);
    f32 sinceLineCut = 0;
    for (const WindowClass* window : windows) {
        SCOPED_TRACE(window->Name);
        std::vector<Leftovers> after;
        for (std::size_t visit = 0; visit < VisitsOfEach + ExtraVisits && !HasFatalFailure(); ++visit) {
            sinceLineCut += visitSeconds;
            const bool cut = visit == 0 && sinceLineCut >= LineCutSeconds;
            if (cut)
                sinceLineCut = 0;
            after.push_back(monkey.Visit(*window, visitSeconds, cut));
            if (after.size() >= VisitsOfEach && NewPaths(after[after.size() - 2], after.back()).empty())
                break;
        }
        if (HasFatalFailure())
            return;
        const Leftovers& earlier = after[after.size() - 2];
        const Leftovers& later = after.back();
        if (const std::vector<std::string> loaded = NewPaths(earlier, later); !loaded.empty()) {
            std::cout << window->Name << ": each visit loaded something anew, such as " << loaded.front() << '\n';
            continue;
        }
        EXPECT_LE(later.Counts.Nodes, earlier.Counts.Nodes)
            << "nodes grew from one visit to the next: " << testing::PrintToString(GrownPaths(earlier, later));
        EXPECT_LE(later.Counts.Routines, earlier.Counts.Routines) << "routines grew from one visit to the next";
        EXPECT_LE(later.Counts.Listeners, earlier.Counts.Listeners) << "listeners grew from one visit to the next";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, WindowMonkeys, testing::Range(0, Shares));

}  // namespace
