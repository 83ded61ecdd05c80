/*
 * Prefab text is parsed, instantiated and cloned here, and the resulting node trees, bound fields
 * and error messages are compared with exact expectations. The fixture writes a small asset folder
 * and mounts it before each test body runs, so tags such as Frame and paths such as Rows/Row
 * resolve against those files. Markup goes through Prefab::Parse into a prefab whose root serves
 * as a pattern, and Instantiate turns that into live nodes. Outline flattens such a tree into one
 * string, so that names, nesting and order are checked together.
 */
#include "engine/resources/prefab.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/resources/prefab_builder.h"
#include "engine/scene/bindings.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

using testing::ElementsAre;

namespace {

struct Bell : Component {
    static constexpr bool CopiedWhole = true;
};

// Being at namespace scope, the word is constructed before the tests run, and nothing refers to it
// by name afterwards. The function only adds the component: the name, scale and bind that the
// tests write on a Bell tag take effect without its help.
const PrefabWord bell(PrefabWord::NodeTag, "Bell", [](Node& node, Markup&, PrefabBuilder&) { node.Add<Bell>(); });

// Its fields cover three ways of binding: Bells gathers the nodes below that say bind="Bells",
// Door is found by a path that starts at the script's own node, and Delay is read as a number.
struct Porter : Component {
    void Bind(Bindings& bindings) override {
        BIND_FIELD(Bells);
        BIND_FIELD(Door);
        BIND_FIELD(Delay);
    }

    std::vector<Ref<Bell>> Bells;
    Ref<Node> Door;
    f32 Delay = 0;
};
REGISTER_SCRIPT(Porter);

class Prefabs : public testing::Test, protected SteppedEngine {
protected:
    Prefabs() {
        // The template named Bell contains a Bell tag. Inside its own body that tag means the word
        // registered above, not the template again, so it unfolds once.
        AddAsset("Kit/kit.xml", R"(<Kit>
            <Constants margin="10"/>
            <Template name="Frame" size="100 60" close="true" shift="">
              <Node at="${shift}">
                <Node name="Close" if="${close}" at="${size.x / 2 - margin} ${-(size.y + 4) / 2}"/>
                <Node name="Body"><Slot/></Node>
                <Slot name="footer"/>
              </Node>
            </Template>
            <Template name="Bell"><Bell scale="2"/></Template>
          </Kit>)");
        AddAsset("Rows/Row.xml", R"(<Node at="1 2"><Node name="Icon"/></Node>)");
        AddAsset("Rows/Loop.xml", R"(<Node><Include path="Rows/Loop"/></Node>)");
    }

    // The name may include folders, which are made first. A test that wants to change a file
    // behind the back of Resources writes it directly instead, without this mount.
    void AddAsset(const std::string& name, std::string_view text) {
        MakeFolders((Folder() / "assets" / name).parent_path());
        WriteFileAtomic(Folder() / "assets" / name, text);
        Resources::Mount(Folder() / "assets");
    }

    // The tree as "a(b c)".
    static std::string Outline(const Node& node) {
        std::string children;
        // The separator goes before every child but the first, and a leaf is written without
        // brackets.
        for (const Node* child : node.Children())
            children += (children.empty() ? "" : " ") + Outline(*child);
        return children.empty() ? node.Name() : node.Name() + "(" + children + ")";
    }
};

}  // namespace

TEST_F(Prefabs, TemplatesRepeatsAndIncludesUnfold) {
    // Close lands at 640 / 2 - 10 = 310 and -(380 + 4) / 2 = -192. Repeat counts i from 1, so the
    // items become x1 and y2, and y2 stands at 2 * 0.5 = 1. The row goes into the footer slot and
    // so follows Body, although it is written before the inner Frame. The root is named after the
    // last part of "Ui/Window", not after the template.
    const Ref<Node> window = Prefab::Parse(R"(
        <Frame size="640 380" angle="90">
          <Set path="Close" name="Btn Close"><Node name="Glow"/></Set>
          <Repeat each="x y" from="1"><Node name="${item}${i}" at="${i * 0.5} 0"/></Repeat>
          <Include path="rows/row" name="Row" active="false" slot="footer"/>
          <Frame close="false" shift="5 6"><Bell/></Frame>
        </Frame>)",
                                           "Ui/Window")
                                 ->Instantiate();

    EXPECT_EQ(Outline(*window), "Window(Btn Close(Glow) Body(x1 y2 Frame(Body(Bell))) Row(Icon))");
    EXPECT_NEAR(window->Angle(), 90, 1e-3);
    EXPECT_EQ(window->Find("Btn Close")->Position(), Vec3(310, -192, 0));
    EXPECT_EQ(window->Find("Body/y2")->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(window->Find("Body/Frame")->Position(), Vec3(5, 6, 0));
    EXPECT_EQ(window->Find<Bell>("Body/Frame/Body/Bell")->GetNode().Scale(), Vec3(2));
    EXPECT_FALSE(window->Find("Row")->IsActive());
}

TEST_F(Prefabs, EachCopyIsBoundToItsOwnNodes) {
    const auto prefab = Prefab::Parse(R"(
        <Node>
          <Node name="Door"/>
          <Node name="Row">
            <Script class="Porter" Delay="0.5" Door="../Door"/>
            <Repeat count="2"><Bell name="b${i}" bind="Bells"/></Repeat>
          </Node>
        </Node>)");
    // The pattern already holds its components, but they have not been created: that is left to
    // the instances.
    EXPECT_FALSE(prefab->Root().Find<Porter>("Row")->IsCreated());
    const Ref<Node> window = prefab->Instantiate();
    // The copy hangs beside the original under the same parent, so it is reached through the
    // returned reference rather than by looking for "Row" again.
    const Ref<Node> row = window->Find("Row")->Clone(window);

    Porter& porter = *row->Get<Porter>();
    EXPECT_EQ(porter.Delay, 0.5f);
    // Door lies outside the cloned branch, so the copy still points at the one Door in the window.
    // The bells lie inside it, so the copy must list its own and not those of the original row.
    EXPECT_EQ(porter.Door, window->Find("Door"));
    EXPECT_THAT(porter.Bells, ElementsAre(row->Find<Bell>("b0"), row->Find<Bell>("b1")));
}

TEST_F(Prefabs, AMistakeIsReportedOnceWithFileLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node\n acitve='false'/>", "W.xml:3: <Node> has no attribute acitve"},
        {"<Node at='1 x'/>", "W.xml:2: <Node> has a bad value in at=\"1 x\""},
        {"<Frame shift='up'/>", "W.xml:2: <Node> has a bad value in at=\"up\""},
        {"<Node layer='sky'/>", "it takes world, ui"},
        {"<Lable/>", "W.xml:2: <Lable> is not known inside <Node>"},
        {"<Node name='a' name='b'/>", "has name twice"},
        {"<Node name='a></Node>", "W.xml:2: "},
        {"<Node script='Nobody'/>", "script Nobody"},
        {"<Node bind='Window'/>", "no script above it has that field"},
        {"<Node bind='Bells'/>", "wrong kind of node for Bells"},
        {"<Script class='Porter' Delay='soon'/>", "bad value in Delay"},
        {"<Script class='Porter' Door='../../x'/>", "finds no node at \"../../x\""},
        {"<Node at='${width / 2} 0'/>", "\"width\" is not defined"},
        {"<Frame><Set path='Title'/></Frame>", "finds no part \"Title\""},
        {"<Include path='Rows/Nothing'/>", "finds no prefab"},
        {"<Include path='Rows/Loop'/>", "Rows/Loop.xml:1: <Include> includes itself"},
    };
    for (const auto& [xml, message] : cases) {
        // It has to exist before Parse runs. The count of one line guards against a mistake that
        // is reported again as parsing goes on.
        const ExpectedErrors errors{message};
        Prefab::Parse(std::string("<Node script='Porter'>\n") + xml + "</Node>", "W");
        EXPECT_EQ(errors.Lines().size(), 1u) << xml;
    }
}

TEST_F(Prefabs, ResourcesAreFoundInAnyCaseSharedAndReleased) {
    AddAsset("Texts/Hello.txt", "old");
    auto request = Resources::LoadAsync<TextAsset>("TEXTS/hello");
    EXPECT_FALSE(request.IsDone());
    RunFrames();
    ASSERT_TRUE(request.IsDone());
    // This reference is what keeps the loaded text in memory. While it is held, ReleaseUnused must
    // leave the asset alone, so the next load still gives "old" although the file has changed.
    auto held = request.GetResult();
    WriteFileAtomic(Folder() / "assets/Texts/Hello.txt", "new");
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Hello")->Text, "old");
    // With it gone, the text is dropped and read afresh. The finished request is still in scope
    // and must not keep the text alive either.
    held.reset();
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Hello")->Text, "new");

    // The name exists, but as a text and not as a prefab. TryLoad answers with nothing in both
    // cases, where Instantiate below also reports an error.
    EXPECT_FALSE(Resources::TryLoad<Prefab>("Texts/Hello"));
    EXPECT_FALSE(Resources::TryLoad<TextAsset>("Rows/../Texts/Hello"));
    const ExpectedErrors errors{"no resource \"Rows/Nothing\""};
    EXPECT_FALSE(Instantiate("Rows/Nothing"));
}
