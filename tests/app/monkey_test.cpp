// A monkey at the screen: for five minutes of game time a seed taps whatever can be touched, taps the sea, drags and
// presses the back key, and now and then the line breaks. It is sat at a table every two minutes so that tables come
// and go. Nothing may log an error or quit, no wait box or loading view may stay up for good, and afterwards what is
// left in the hall must not grow from one table to the next. Six seeds share half an hour, a test each, so that ctest
// runs them side by side and none comes near its time limit.

#include <algorithm>
#include <string>

#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "engine/engine.h"
#include "engine/resources/prefab.h"
#include "global_ui/exit_windows.h"
#include "player/running_table.h"
#include "tests/rig/census.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "ui/pointer/pointer.h"

namespace {

constexpr f32 Minutes = 5;
constexpr f32 StepSeconds = 0.4f;
constexpr f32 LineBreakSeconds = 150;
constexpr f32 TableSeconds = 120;
// Longer than any wait of the game: the logon's time-out, five reconnections, a slow download.
constexpr f32 LongestWait = 90;

LogicType Stage() {
    return LogicManager::Instance().ActiveLogicType();
}

class Monkey {
public:
    Monkey(Game& game, u64 seed) : m_Game(game), m_Dice(seed) {
        m_ExitWindow = Resources::TryLoad<Prefab>(UIExitWnd::WindowPath)->Root().Name();
    }

    void Play() {
        f32 untilLineBreak = LineBreakSeconds;
        f32 untilTable = 20;
        for (f32 played = 0; played < Minutes * 60; played += StepSeconds) {
            ActOnce();
            m_Game.RunFor(StepSeconds);
            untilLineBreak -= StepSeconds;
            if (untilLineBreak <= 0) {
                untilLineBreak = LineBreakSeconds;
                m_Game.Server().CutLines();
            }
            untilTable -= StepSeconds;
            if (untilTable <= 0 && Stage() == LogicType::LOGIC_HALL && !GlobalLoading::IsUp()) {
                untilTable = TableSeconds;
                TakeASeat();
            }
            Watch();
            if (testing::Test::HasFatalFailure())
                return;
        }
    }

    int Tables() const { return m_Tables; }

private:
    // A quit would end the game, and with it the monkey. The exit window's yes leaves a table, and ends the game
    // anywhere else, even on the table's stage while the table is still being joined.
    bool Quits(const Node& node) const {
        const std::string path = node.Path();
        return path.find("TuiChuButton") != std::string::npos || path.find("BlockingMessage") != std::string::npos ||
               (path.find(m_ExitWindow) != std::string::npos && path.find("RightBtn") != std::string::npos &&
                !CurrentTable());
    }

    // The monkey's presses at random points keep off a quit as well.
    bool QuitsAt(Vec2 point) const {
        const Ref<Node> node = Pointer::HitTest(point);
        return node && Quits(*node);
    }

    void ActOnce() {
        const i32 roll = m_Dice.Range(0, 100);
        const Vec2 anywhere(m_Dice.Range(0.f, 1280.f), m_Dice.Range(0.f, 720.f));  // The rig's window.
        if (roll < 60) {
            auto points = m_Game.TouchPoints();
            std::erase_if(points, [&](const auto& point) { return !point.first || Quits(*point.first); });
            if (!points.empty())
                m_Game.TapAt(points[m_Dice.Range(0, static_cast<i32>(points.size()))].second);
        } else if (QuitsAt(anywhere)) {
            return;
        } else if (roll < 80) {
            m_Game.PointerDown(anywhere);  // At a table, a held finger fires.
            m_Game.RunFor(m_Dice.Range(0.f, 1.5f));
            m_Game.PointerUp();
        } else if (roll < 93) {
            m_Game.PointerDown(anywhere);
            for (int step = 1; step <= 8; ++step)
                m_Game.PointerMove(anywhere + Vec2(m_Dice.Range(-300.f, 300.f), m_Dice.Range(-200.f, 200.f)));
            m_Game.PointerUp();
        } else {
            m_Game.Press(Key::Escape);
        }
    }

    void TakeASeat() {
        try {
            SitAtTable(m_Game, {.Bots = true, .Spawning = true});
            ++m_Tables;
        } catch (const std::exception&) {
            // A window of the monkey's was in the way of the join; it tries again later.
        }
    }

    void Watch() {
        ASSERT_FALSE(Engine::IsQuitRequested());
        const bool waiting = GlobalLoading::IsUp() || GlobalHallUIMgr::Instance().SysTipsUI().IsWaiting();
        m_Waited = waiting ? m_Waited + StepSeconds : 0;
        ASSERT_LT(m_Waited, LongestWait) << "A wait box or the loading view stays up: "
                                         << (GlobalLoading::IsUp() ? "the loading view" : "a wait box") << " on stage "
                                         << static_cast<int>(Stage()) << ", over "
                                         << testing::PrintToString(m_Game.Texts());
    }

    Game& m_Game;
    Random m_Dice;
    std::string m_ExitWindow;
    f32 m_Waited = 0;
    int m_Tables = 0;
};

class Monkeys : public testing::TestWithParam<u64> {};

TEST_P(Monkeys, DoNoHarm) {
    Game game;
    LogOnAsGuest(game);
    Monkey monkey(game, GetParam());
    monkey.Play();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_GE(monkey.Tables(), 2) << "The monkey was meant to sit at tables";

    // What the monkey opened stays cached, so the hall is compared after plain visits that follow it: sit, shoot for
    // a while, leave. From one of those to the next, nothing may pile up.
    ASSERT_TRUE(LogOffAndTidyUp(game));
    LogOnAsGuest(game);
    std::vector<Census> counts;
    for (int visit = 0; visit < 4; ++visit) {
        SitAtTable(game, {.Bots = true, .Spawning = true});
        game.PointerDown({640, 420});
        game.RunFor(8);
        game.PointerUp();
        game.RunFor(4);
        LeaveTable(game);
        game.RunFor(5);
        counts.push_back(TakeCensus());
    }
    for (std::size_t visit = 2; visit < counts.size(); ++visit) {
        EXPECT_LE(counts[visit].Nodes, counts[1].Nodes + counts[1].Nodes / 50) << "nodes after table " << visit;
        EXPECT_LE(counts[visit].Routines, counts[1].Routines + 2) << "routines after table " << visit;
        EXPECT_LE(counts[visit].Listeners, counts[1].Listeners) << "listeners after table " << visit;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkeys, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
