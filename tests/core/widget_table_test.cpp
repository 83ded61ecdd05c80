// A window's declared widgets: what binding them fills, and what the check of a layout finds missing.
#include "core/windows/widget_table.h"

#include <gtest/gtest.h>

#include "core/windows/view.h"
#include "engine/resources/prefab.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "ui/controls/button.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"

namespace {

class Sample final : public View {
public:
    // The table is static, so the span stays valid after the return. It sits in a function body
    // because there the whole class is known, including the fields declared further down.
    static std::span<const WidgetField<Sample>> DeclaredWidgets() {
        static constexpr WidgetField<Sample> widgets[]{
            WidgetAt<&Sample::Title>("Frame/Title"),
            WidgetAt<&Sample::Close>("Frame/Close"),
            WidgetAt<&Sample::Panel>("Frame"),
        };
        return widgets;
    }

    Ref<Label> Title;
    Ref<Button> Close;
    Ref<Node> Panel;
};

// Paths start below the root, so the title is "Frame/Title" and not "UiRoot/Frame/Title".
constexpr std::string_view Layout = R"(<UiRoot>
    <Node name="Frame"><Label name="Title" text="Hello"/><Button name="Close"/></Node>
  </UiRoot>)";

// Returns the paths in the order of the table. They are views of the table's literals, not of the
// layout, so they stay valid when a temporary prefab passed in is gone.
std::vector<std::string_view> MissingFrom(const Node& root) {
    std::vector<std::string_view> missing;
    for (const DeclaredWidget& widget : DeclaredWidgetsOf<Sample>()) {
        if (!widget.Holds(root, widget.Path))
            missing.push_back(widget.Path);
    }
    return missing;
}

TEST(WidgetTable, BindingFillsEveryFieldWithItsNodeOrComponent) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    Sample& window = root->Add<Sample>();
    // Without a second argument the paths are resolved from the node that the window was added to.
    BindWidgets(window);
    ASSERT_TRUE(window.Title && window.Close && window.Panel);
    EXPECT_EQ(window.Title->Text(), "Hello");
    // The panel's field holds a node, so it must be the very node that the path finds, not a
    // component on it.
    EXPECT_EQ(window.Panel.Get(), root->Find("Frame").Get());
}

TEST(WidgetTable, TheCheckOfALayoutNamesWhatIsMissingOrOfTheWrongKind) {
    const SteppedEngine engine;
    EXPECT_TRUE(MissingFrom(Prefab::Parse(Layout)->Root()).empty());
    // The title renamed, and the close button only a label.
    const auto changed = Prefab::Parse(R"(<UiRoot>
        <Node name="Frame"><Label name="Heading"/><Label name="Close"/></Node>
      </UiRoot>)");
    // "Frame/Title" fails because no node has that name now, "Frame/Close" because the node is
    // there but carries no button. "Frame" still holds and is not listed.
    EXPECT_EQ(MissingFrom(changed->Root()), (std::vector<std::string_view>{"Frame/Title", "Frame/Close"}));
}

// A list row: not a window, bound under the node that it was made from.
struct SampleRow {
    static std::span<const WidgetField<SampleRow>> DeclaredWidgets() {
        static constexpr WidgetField<SampleRow> widgets[]{WidgetAt<&SampleRow::Title>("Title")};
        return widgets;
    }
    Ref<Label> Title;
};

TEST(WidgetTable, APartIsBoundUnderTheNodeItIsGiven) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    SampleRow row;
    // The search starts at the frame, so the row's path is "Title" where the window above needs
    // "Frame/Title".
    BindWidgets(row, *root->Find("Frame"));
    ASSERT_TRUE(row.Title);
    EXPECT_EQ(row.Title->Text(), "Hello");
}

// A row that a layout may leave out: bound where it stands, empty and unreported where it does not.
struct SampleBadge {
    static std::span<const WidgetField<SampleBadge>> DeclaredWidgets() {
        static constexpr WidgetField<SampleBadge> widgets[]{OptionalWidgetAt<&SampleBadge::Badge>("Frame/Badge")};
        return widgets;
    }
    Ref<Label> Badge;
};

TEST(WidgetTable, AnOptionalRowMayBeMissingButNotOfTheWrongKind) {
    const SteppedEngine engine;
    const auto without = Prefab::Parse(Layout);
    const auto with = Prefab::Parse(R"(<UiRoot><Node name="Frame"><Label name="Badge" text="3"/></Node></UiRoot>)");
    const auto wrong = Prefab::Parse(R"(<UiRoot><Node name="Frame"><Button name="Badge"/></Node></UiRoot>)");
    // The table has a single row, so front() is the badge.
    const DeclaredWidget row = DeclaredWidgetsOf<SampleBadge>().front();
    EXPECT_TRUE(row.Holds(without->Root(), row.Path));
    EXPECT_TRUE(row.Holds(with->Root(), row.Path));
    // Being optional excuses a missing node, not a node of another kind: here a button stands
    // where a label is declared.
    EXPECT_FALSE(row.Holds(wrong->Root(), row.Path));

    SampleBadge badge;
    const Ref<Node> bare = without->Instantiate();
    // No ExpectedErrors is set up here, unlike in the test of a required widget, since a missing
    // badge is not an error.
    BindWidgets(badge, *bare);
    EXPECT_FALSE(badge.Badge);
    const Ref<Node> shown = with->Instantiate();
    // The same object is bound again, now to a layout that has the badge, and the empty field is
    // filled.
    BindWidgets(badge, *shown);
    ASSERT_TRUE(badge.Badge);
    EXPECT_EQ(badge.Badge->Text(), "3");
}

// A row whose field is its base's, as a list's rows share the fields of the row they all derive from.
struct SampleRowBase {
    Ref<Label> Title;
};
struct SampleDerivedRow : SampleRowBase {
    static std::span<const WidgetField<SampleDerivedRow>> DeclaredWidgets() {
        static constexpr WidgetField<SampleDerivedRow> widgets[]{
            // The derived row has to be named separately: a pointer to an inherited member has the
            // base's type, even when written through the derived class, so the row type cannot be
            // read from it.
            InheritedWidgetAt<SampleDerivedRow, &SampleRowBase::Title>("Title")};
        return widgets;
    }
};

TEST(WidgetTable, AnInheritedFieldIsBoundThroughItsBase) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    SampleDerivedRow row;
    BindWidgets(row, *root->Find("Frame"));
    ASSERT_TRUE(row.Title);
    EXPECT_EQ(row.Title->Text(), "Hello");
}

// Clicks declared beside the widgets: a function of the window, with the clicked node or without it.
class SampleClicks final : public View {
public:
    // Shows the three forms that a click may take: a member without arguments, a member that is
    // given the clicked node, and a static function that is given the window. The empty path
    // stands for the window's own node.
    static std::span<const WidgetField<SampleClicks>> DeclaredWidgets() {
        static constexpr WidgetField<SampleClicks> widgets[]{
            ClickAt<&SampleClicks::Closed>("Frame/Close"),
            ClickAt<&SampleClicks::TitleTapped>("Frame/Title"),
            ClickAt<&SampleClicks::Tapped>(""),
        };
        return widgets;
    }

    void Closed() { Heard.push_back("close"); }
    // Records the node's name, so the test can tell that the node passed in is the one clicked.
    void TitleTapped(Node& title) { Heard.push_back(title.Name()); }
    static void Tapped(SampleClicks& /*window*/) { Heard.push_back("root"); }

    // Outside the window, so that what reaches it after it has gone would show.
    static inline std::vector<std::string> Heard;
};

TEST(WidgetTable, ADeclaredClickCallsItsFunctionWhileTheWindowLives) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    SampleClicks& window = root->Add<SampleClicks>();
    BindWidgets(window);
    // The hit areas are dereferenced, so binding must have left one on the label and on the root
    // too, although the layout names none.
    for (const char* path : {"Frame/Close", "Frame/Title", ""})
        root->Find(path)->Get<HitArea>()->Clicked(*root->Find(path));
    EXPECT_EQ(SampleClicks::Heard, (std::vector<std::string>{"close", "Title", "root"}));

    // Takes away the component and leaves the nodes and their hit areas, so the button can still
    // be clicked; the click must no longer reach the window's function.
    window.Remove();
    const Ref<Node> close = root->Find("Frame/Close");
    close->Get<HitArea>()->Clicked(*close);
    EXPECT_EQ(SampleClicks::Heard.size(), 3u);

    std::vector<std::string_view> missing;
    const auto renamed = Prefab::Parse(R"(<UiRoot><Node name="Frame"><Label name="Title"/></Node></UiRoot>)");
    for (const DeclaredWidget& widget : DeclaredWidgetsOf<SampleClicks>()) {
        if (!widget.Holds(renamed->Root(), widget.Path))
            missing.push_back(widget.Path);
    }
    // A click row is checked like a widget row: the layout has the title and the root but no close
    // button.
    EXPECT_EQ(missing, (std::vector<std::string_view>{"Frame/Close"}));
}

TEST(WidgetTable, AMissingWidgetIsAContentErrorWhenBound) {
    const SteppedEngine engine;
    // Has to exist before the binding that reports the missing title.
    const ExpectedErrors errors{"Title"};
    const Ref<Node> root =
        Prefab::Parse(R"(<UiRoot><Node name="Frame"><Button name="Close"/></Node></UiRoot>)")->Instantiate();
    Sample& window = root->Add<Sample>();
    BindWidgets(window);
    EXPECT_FALSE(window.Title);
    // The button's row comes after the failed one in the table, so one missing widget does not
    // stop the rest from being bound.
    EXPECT_TRUE(window.Close);
}

}  // namespace
