/*
 * Checks the scene tree: the order of component hooks, destruction from inside them, lookup,
 * cloning, placement and, under the address sanitizer, that steady frames do not allocate. A
 * witness component writes its hooks to one shared log and can run a planned action in any of
 * them. The fixture's helpers make watched nodes and empty the log, so an expectation covers what
 * happened since the last clearing.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/scene/bindings.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Notes each hook as "node.hook", and does whatever the test has planned for it.
class Witness : public Component {
public:
    std::map<std::string, std::function<void()>> Plans;
    Ref<Node> Target;
    std::vector<Ref<Witness>> Others;
    int Bound = 0;
    int Unbound = 0;

    // Unbound is left out of the list, so that the test of cloning can show that a field not named
    // here is not copied.
    void Bind(Bindings& bindings) override {
        BIND_FIELD(Target);
        BIND_FIELD(Others);
        BIND_FIELD(Bound);
    }

private:
    // Logs before running the plan, because the plan may destroy this very node.
    void Note(const std::string& hook) {
        calls.push_back(GetNode().Name() + "." + hook);
        if (Plans.contains(hook))
            Plans[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate(f32) override { Note("update"); }
    void OnLateUpdate(f32) override { Note("late"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
};

class Nodes : public testing::Test, protected SteppedEngine {
protected:
    // Clears the whole log, so entries of nodes made earlier go too.
    static Ref<Node> Watched(const char* name, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create(name, parent);
        node->Add<Witness>();
        calls.clear();
        return node;
    }
    // Hands the log over and leaves it empty, so the next call returns only newer entries.
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
    static bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }
};

}  // namespace

TEST_F(Nodes, HooksComeInOrderAndOnlyWhileShown) {
    const Ref<Node> pattern = Watched("a");
    Watched("b", pattern);
    // The clone takes over the inactive state, which lets the test see creation apart from
    // showing.
    pattern->SetActive(false);
    Calls();

    const Ref<Node> node = pattern->Clone();
    RunFrames();
    // Creation does not wait for the node to be shown, and the child comes before its parent.
    EXPECT_THAT(Calls(), ElementsAre("b.create", "a.create"));
    node->SetActive(true);
    RunFrames();
    // One phase passes over both nodes before the next begins.
    EXPECT_THAT(Calls(),
                ElementsAre("b.show", "a.show", "b.first", "a.first", "b.update", "a.update", "b.late", "a.late"));

    node->Find<Witness>("b")->SetEnabled(false);
    node->SetActive(false);
    node->SetActive(true);
    RunFrames();
    // Disabling hides b at once, so hiding the parent adds only "a.hide". Shown again, a gets no
    // second "first", and b stays silent because it is still disabled.
    EXPECT_THAT(Calls(), ElementsAre("b.hide", "a.hide", "a.show", "a.update", "a.late"));

    node->Destroy();
    RunFrames();
    // Destruction runs from the parent down, the reverse of creation. There is no second "b.hide",
    // since b was already hidden.
    EXPECT_THAT(Calls(), ElementsAre("a.hide", "a.destroy", "b.destroy"));
}

TEST_F(Nodes, AnyHookMayDestroyItsOwnWindowAndGoOn) {
    for (const char* hook : {"show", "first", "update", "late", "hide", "destroy"}) {
        SCOPED_TRACE(hook);
        const Ref<Node> window = Watched("window");
        const Ref<Node> button = Watched("button", window);
        Witness& witness = *button->Get<Witness>();
        // The plan goes on using the witness after destroying its window, so the component must
        // stay usable until the hook returns. The timer it then starts must not fire.
        witness.Plans[hook] = [&witness, doomed = window.Get()] {
            doomed->Destroy();
            witness.GetNode().SetPosition({1, 2, 3});
            witness.After(0, [] { ADD_FAILURE() << "a timer outlived its owner"; });
        };
        // The steps from here on reach the six hooks in turn: a frame for show, first, update and
        // late, then hiding, then destroying. The handle is tested before each step because an
        // earlier hook may already have taken the button away.
        RunFrames();
        if (button)
            button->SetActive(false);
        if (button)
            button->SetActive(true);
        if (button)
            button->Destroy();
        RunFrames(2);
        EXPECT_FALSE(window || button);
        // Destroy() may be asked for more than once on the way, yet the hook runs exactly once.
        EXPECT_EQ(std::ranges::count(calls, "button.destroy"), 1);
        EXPECT_EQ(std::ranges::count(calls, "window.destroy"), 1);
        EXPECT_THAT(Node::Roots(), IsEmpty());
    }
}

TEST_F(Nodes, AnErrorInOneHookSparesTheRestOfTheFrame) {
    const ExpectedErrors errors{"empty handle"};
    // Using the empty handle raises the error and ends this update; the late update of the same
    // node still comes, and so does the update of b.
    Watched("a")->Get<Witness>()->Plans["update"] = [] { Ref<Node>()->Destroy(); };
    Watched("b");
    RunFrames();
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"b.update", "a.late"}));
}

TEST_F(Nodes, DestroyedChildrenLeaveAtOnceAndTimedOnesLater) {
    const Ref<Node> grid = Node::Create("grid");
    for (const char* name : {"0", "1", "2", "3"})
        Node::Create(name, grid);
    grid->Child(0)->DestroyAfter(0.1f);
    grid->Child(3)->DestroyAfter(0.1f);
    // Calls off the timed destruction of "3", which therefore outlives "0".
    grid->Child(3)->Recycle();
    // Comes after the calls by index: a destroyed child leaves at once, and the later ones move
    // up.
    grid->Child(1)->Destroy();
    // A negative index puts the node first, which gives the "32" below.
    grid->Find("3")->SetSiblingIndex(-5);
    // "0" is still there after four frames and goes in the fifth, when its 0.1 seconds are up.
    RunFrames(4);
    EXPECT_EQ(grid->ChildCount(), 3);
    RunFrames();
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(grid->Child(0)->Name() + grid->Child(1)->Name(), "32");

    Node::Create("kept")->SetPersistent();
    Node::ClearScene();
    EXPECT_FALSE(grid);
    EXPECT_TRUE(Node::TryFindRoot("kept"));
}

TEST_F(Nodes, FindsByPathAndReportsMisses) {
    const Ref<Node> root = Node::Create("root");
    Node::Create("Scroll View", root);
    // Two siblings share the name, and the leaf is under the second, so the search must not give
    // up after the first.
    const Ref<Node> leaf = Watched("Sprite (1)", Node::Create("Scroll View", root));
    // Lookup has to find nodes that are not shown.
    leaf->SetActive(false);

    EXPECT_EQ(root->Find("Scroll View/Sprite (1)"), leaf);
    EXPECT_EQ(Node::FindRoot("root/Scroll View/Sprite (1)/"), leaf);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->GetInChildren<Witness>(), leaf->Get<Witness>());
    // Names must match whole, so "Scroll" finds nothing. The Try forms report no error, which is
    // why they stand before the expected ones.
    EXPECT_FALSE(root->TryFind("Scroll") || root->TryChild(2) || root->TryFind<Witness>(""));

    const ExpectedErrors errors{"root has no child \"Scroll\"", "no child number -1", "Witness"};
    // Each lookup comes back empty, so || goes on to the next and all three errors are raised.
    EXPECT_FALSE(root->Find("Scroll") || root->Child(-1) || root->Find<Witness>("Scroll View"));
}

TEST_F(Nodes, ACloneTakesBoundFieldsWithInnerReferencesRedirected) {
    const Ref<Node> outside = Watched("outside");
    const Ref<Node> row = Watched("row");
    const Ref<Node> icon = Watched("icon", row);
    Witness& source = *row->Get<Witness>();
    source.Target = icon;
    source.Others = {icon->Get<Witness>(), outside->Get<Witness>()};
    source.Bound = source.Unbound = 7;

    // The copy is placed under its own original. References into the copied tree now point at the
    // copy's icon, while the one to the outside node stays as it was.
    const Ref<Node> clone = row->Clone(row);
    const Witness& copy = *clone->Get<Witness>();
    EXPECT_EQ(copy.Target, clone->Find("icon"));
    EXPECT_THAT(copy.Others, ElementsAre(clone->Find<Witness>("icon"), outside->Get<Witness>()));
    EXPECT_EQ(copy.Bound, 7);
    EXPECT_EQ(copy.Unbound, 0);
}

TEST_F(Nodes, PlacementFollowsTheParent) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> child = Node::Create("child", Node::Create("middle", parent));
    child->SetPosition({0, 1, 0});
    EXPECT_TRUE(Near(child->WorldPosition(), {0, 1, 0}));
    parent->SetAngle(90);
    parent->SetScale(2);
    parent->SetPosition({10, 0, 5});
    // Scaling (0, 1, 0) by 2 gives (0, 2, 0), turning it by 90 degrees gives (-2, 0, 0), and
    // adding (10, 0, 5) gives (8, 0, 5).
    EXPECT_TRUE(Near(child->WorldPosition(), {8, 0, 5}));
    EXPECT_TRUE(Near(parent->ToLocal({8, 0, 5}), {0, 1, 0}));

    child->SetParent({}, Keep::World);
    EXPECT_TRUE(Near(child->Position(), {8, 0, 5}) && Near(child->Scale(), Vec3(2)));
    EXPECT_NEAR(child->Angle(), 90, 1e-3);
    // Without Keep::World the local values stay and the world place changes: (8, 0, 5) doubles to
    // (16, 0, 10), turns to (0, 16, 10) and moves to (10, 16, 15).
    child->SetParent(parent);
    EXPECT_TRUE(Near(child->WorldPosition(), {10, 16, 15}));

    // The angles must come back as the same numbers, not merely as the same rotation: -10 in place
    // of 350 would fail.
    for (const Vec3& angles : {Vec3(0), Vec3(30, 200, 350), Vec3(0, 180, 0), Vec3(270, 40, 0)})
        EXPECT_LT(glm::distance(EulerFromRotation(RotationFromEuler(angles)), angles), 0.05f) << angles.y;

    const ExpectedErrors errors{"cannot become a child"};
    // The child already hangs under this parent, so the move would close a loop; it is refused and
    // the parent stays a root.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
}

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

TEST_F(Nodes, ASteadyFrameAllocatesNothing) {
    struct Swimmer : Component {
        void OnCreate() override {
            // Keeps showing and hiding the fin, so the measured frames include those changes as
            // well as plain updates.
            Every(0.1f, [this] { GetNode().Child(0)->SetActive(!GetNode().Child(0)->IsActive()); });
        }
        void OnUpdate(f32 delta) override { GetNode().SetPosition(GetNode().Child(0)->WorldPosition() + delta); }
    };
    for (int i = 0; i < 2000; ++i) {
        const Ref<Node> fish = Node::Create("fish");
        Node::Create("fin", fish)->Add<Component>();
        fish->Add<Swimmer>();
    }
    // A warm-up, in which containers can grow to their working size before counting starts.
    RunFrames(20);

    // Static, because the hook cannot capture and stays installed after the test returns; atomic,
    // because other threads may allocate too.
    static std::atomic<int> allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    RunFrames(20);
    EXPECT_EQ(allocations.load(), 0);
}
#endif
