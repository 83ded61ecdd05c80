// Whatever a table has under way when the player leaves it, or loses the line, ends with it: nothing of it stays on
// the screen or in the node tree, and the next table starts as the first did, owing the player nothing.
#include <map>

#include "base/format.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/game.h"
#include "player/catched_data.h"
#include "player/roles/role_me.h"
#include "sandbox/features/skills/skills.h"
#include "scene/scene_runtime.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "tests/rig/catches.h"
#include "tests/scene/scene_test.h"

namespace {

constexpr u8 Turtle = 17;
constexpr u8 SeaDragon = 96;
constexpr u8 BoulderCrab = 97;
constexpr u8 TreasureWhale = 101;

// The nodes there are, by their paths, with how many share each.
using Tree = std::map<std::string, int>;

// All takes hidden nodes in too, marked as such in their paths, while Shown stops at the first
// inactive node on the way down.
enum class Nodes { All, Shown };

// The app keeps these, hidden, for whatever screen needs them next.
bool IsAppWide(const Node& node) {
    return !node.IsActive() && (node.Name() == "UICommonHintWnd" || node.Name().starts_with("SystyemNotice"));
}

// What fish show that still swim on the server when the line comes back: speech bubbles and a boss's timer. A
// broadcast scrolls over every screen whenever the server sends one, as it does for a prize won before the line broke.
bool ShowsTheSea(const Node& node) {
    return node.Name() == "FishSpack" || node.Name() == "FishingPattern" || node.Name().starts_with("SystyemNotice");
}

// Adds the node and what lies below it to the tree, each under its path from the root. A node that
// is passed over takes its whole subtree with it, so nothing under an excused node is counted
// either.
void Walk(const Node& node, const std::string& path, Nodes which, Tree& tree) {
    if ((which == Nodes::Shown && (!node.IsActive() || ShowsTheSea(node))) || IsAppWide(node))
        return;
    // Hiding a node changes its key and, through the path, those of its children: "/A/B" becomes
    // "/A (hidden)/B". A panel left open that used to be hidden is therefore a difference, even
    // when the number of nodes is the same.
    const std::string mine = path + "/" + node.Name() + (node.IsActive() ? "" : " (hidden)");
    ++tree[mine];
    for (const Node* child : node.ChildSpan())
        Walk(*child, mine, which, tree);
}

// Fish are left out: the sea is the server's to fill, and a rebuilt table keeps its pools of them.
Tree Snapshot(Nodes which) {
    Tree tree;
    for (const Node* root : Node::Roots()) {
        // Roots named with digits only are the ones left out. The cast is needed because isdigit
        // is undefined for negative char values. An empty name passes all_of as well, so such a
        // root would be skipped too.
        if (!std::ranges::all_of(root->Name(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            Walk(*root, "", which, tree);
    }
    return tree;
}

// Subtracts the old counts and adds the new, so unchanged paths cancel to zero. From {a: 2} to {a:
// 1, b: 1} it gives "-1 a" and "+1 b", a line each, sorted by path. Equal trees give an empty
// string, which is what the test expects.
std::string Difference(const Tree& before, const Tree& after) {
    std::string lines;
    std::map<std::string, int> change;
    for (const auto& [path, count] : before)
        change[path] -= count;
    for (const auto& [path, count] : after)
        change[path] += count;
    for (const auto& [path, count] : change) {
        if (count != 0)
            lines += Format("{0}{1} {2}\n", count > 0 ? "+" : "", count, path);
    }
    return lines;
}

// Start returns with its show still running. Name becomes part of the test's name, so it must be
// unique and hold nothing but letters, digits and underscores.
struct Interruption {
    std::string Name;
    std::function<void(Game&)> Start;
};

// Casts from the server's side for the player's own seat and returns 0.8 seconds in, with three
// turtles there to be hit. The player must be seated, as both table and seat are dereferenced.
void Cast(Game& game, sandbox::Skill skill) {
    for (int i = 0; i < 3; ++i)
        PlaceFish(game, Turtle);
    sandbox::Table& table = *game.Server().Get<sandbox::Tables>().TableOf(game.Server().Player());
    game.Server().Get<sandbox::Skills>().Cast(table, *table.SeatOf(game.Server().Player()), skill);
    game.RunFor(0.8f);
}

std::vector<Interruption> MakeInterruptions() {
    std::vector<Interruption> all;
    // The closure keeps its own copy of skill, since it runs after the loop has ended. A skill
    // added before Count is covered without a new entry here.
    for (u8 skill = 0; skill < static_cast<u8>(sandbox::Skill::Count); ++skill)
        all.push_back(
            {Format("Skill{0}", skill), [skill](Game& game) { Cast(game, static_cast<sandbox::Skill>(skill)); }});
    all.push_back({"Laser", [](Game& game) {
                       NetCmdSkillLaserResponse laser;
                       laser.FishID.push_back({.FishID = PlaceFish(game, Turtle), .Gold = 70});
                       Push(game, laser);
                       game.RunFor(0.3f);
                   }});
    all.push_back({"GoldRandomRate", [](Game& game) {
                       CatchFor(game, game.Server().Player(), BoulderCrab, 5000);
                       game.RunUntilOpen(GoldRandomRate::WindowPath);
                       game.RunFor(3);
                   }});
    // Two boxes are tapped and the cut comes at once. The next entry taps four and runs on for 3.2
    // seconds, so the same game is also cut at a later stage.
    all.push_back({"RandomRateBoxes", [](Game& game) {
                       CatchFor(game, game.Server().Player(), SeaDragon, 5000);
                       game.Tap("bit/3/b");
                       game.Tap("bit/5/b");
                   }});
    all.push_back({"RandomRateBoxesOpened", [](Game& game) {
                       CatchFor(game, game.Server().Player(), SeaDragon, 5000);
                       for (const char* box : {"bit/1/b", "bit/2/b", "bit/3/b", "bit/4/b"})
                           game.Tap(box);
                       game.RunFor(3.2f);
                   }});
    all.push_back({"LuckyBoxFlying", [](Game& game) {
                       CatchFor(game, game.Server().Player(), TreasureWhale, 0);
                       game.RunFor(3.2f);
                   }});
    all.push_back({"LuckyBoxWheels", [](Game& game) {
                       CatchFor(game, game.Server().Player(), TreasureWhale, 0);
                       game.RunFor(12);
                   }});
    all.push_back({"ChestLanding", [](Game& game) {
                       CatchFor(game, game.Server().Player(), Turtle, 10, 1);
                       game.RunFor(1.9f);
                   }});
    all.push_back({"ChestOpening", [](Game& game) {
                       CatchAChest(game, 1);
                       game.Tap("MainUISphere/1/0/btn");
                       game.RunFor(0.3f);
                   }});
    all.push_back({"LotteryDraw", [](Game& game) { OpenTheLottery(game); }});
    all.push_back({"CardChoosing", [](Game& game) {
                       OpenTheLottery(game);
                       game.Tap("TipsBtnLuck");
                       game.RunFor(0.5f);
                       game.Tap("LeftBtn");
                       game.RunFor(1);
                   }});
    all.push_back({"WonCard", [](Game& game) {
                       OpenTheLottery(game);
                       game.Tap("TipsBtnLuck");
                       game.RunFor(0.5f);
                       game.Tap("LeftBtn");
                       game.RunFor(2);
                       game.Tap("Card/4/Card");
                       game.RunFor(3.5f);
                   }});
    // The banner is raised on the client alone. No catch stands behind the 9000, so the later
    // balance check would show it if the banner paid anything out.
    all.push_back({"BigWin", [](Game& game) {
                       SceneLogicUI::Instance->ShowWonderfulUI({.ClientSeat = SceneRuntime::MyClientSeat(),
                                                                .CatchType = CatchKind::Skill,
                                                                .GoldNum = 9000});
                       game.RunFor(2);
                   }});
    return all;
}

const std::vector<Interruption>& Interruptions() {
    // Built on the first call and then shared, so an index means the same entry to the test range,
    // the name generator and the test body.
    static const std::vector<Interruption> all = MakeInterruptions();
    return all;
}

class Interrupted : public SceneTest, public testing::WithParamInterface<std::size_t> {
protected:
    const Interruption& What() const { return Interruptions().at(GetParam()); }
    i64 Booked() {
        return game.Server()
            .Get<sandbox::Tables>()
            .TableOf(game.Server().Player())
            ->Funds()
            .Balance(game.Server().Player());
    }

    // Long enough for the longest show to have ended, had it gone on.
    // A table that has been rebuilt keeps what it pools, hidden.
    void ExpectAFreshTable(Nodes which) {
        SCOPED_TRACE(which == Nodes::All ? "after leaving" : "after a broken line");
        game.RunFor(40);
        // The comparison serves as an index: false picks the full tree at 0, true the shown one at
        // 1, in the order in which TakeSnapshot fills the array.
        EXPECT_EQ(Difference(m_Fresh.at(which == Nodes::Shown), Snapshot(which)), "");
        EXPECT_EQ(SceneObjMgr::Instance().UIPanelGoldEffectPoint()->ChildCount(), 0);
        EXPECT_EQ(MyGold(), Booked());
        // A boss game that was cut short must not send its finish report afterwards, so the count
        // has to stay where it stood just before the cut.
        EXPECT_EQ(game.Server().Tap().received.Count(CMD_LC_OPENRANDOMRATEFINISH), m_Reports);
        for (const std::string_view window : {GoldRandomRate::WindowPath, RandomRate::WindowPath, FallDown::WindowPath})
            EXPECT_FALSE(game.IsOpen(window)) << window;
    }

    void TakeSnapshot() { m_Fresh = {Snapshot(Nodes::All), Snapshot(Nodes::Shown)}; }

    std::array<Tree, 2> m_Fresh;
    std::size_t m_Reports = 0;
};

TEST_P(Interrupted, LeavesNothingForTheNextTable) {
    SitAtTable(game);
    // The same 40 seconds as in ExpectAFreshTable, so that both snapshots are taken at the same
    // age of the table.
    game.RunFor(40);
    TakeSnapshot();

    What().Start(game);
    // Read after Start, so that a report sent while the show was getting under way is not held
    // against the table that follows.
    m_Reports = game.Server().Tap().received.Count(CMD_LC_OPENRANDOMRATEFINISH);
    LeaveTable(game);
    EXPECT_EQ(SceneObjMgr::Instance().UIPanelGoldEffectPoint()->ChildCount(), 0);
    SitAtTable(game);
    ExpectAFreshTable(Nodes::All);

    What().Start(game);
    m_Reports = game.Server().Tap().received.Count(CMD_LC_OPENRANDOMRATEFINISH);
    // An earlier logon may have sent this command already, so the wait compares with the count
    // from before the cut to recognise the new one.
    const auto logons = game.Server().Tap().sent.Count(CMD_LC_ResetRoleInfo);
    game.Server().CutLines();
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_ResetRoleInfo) > logons; }, "the reconnect");
    RunUntilSeated(game);
    ExpectAFreshTable(Nodes::Shown);
}

INSTANTIATE_TEST_SUITE_P(Everything, Interrupted, testing::Range<std::size_t>(0, Interruptions().size()),
                         [](const auto& info) { return Interruptions().at(info.param).Name; });

}  // namespace
