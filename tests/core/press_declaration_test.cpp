// What a press's binding declares, and what the binding does with it: a plain press that sends is an error, a guarded
// one drops a press while its guard is armed and arms it only when its request left; and the UI guide's table of the
// presses that send is the one that the windows declare.
#include "core/windows/press_declaration.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_name.h"
#include "core/spend_guard.h"
#include "core/windows/click_handler.h"
#include "core/windows/sent_requests.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "engine/resources/prefab.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/net_cmd_type.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "ui/pointer/hit_area.h"

namespace {

constexpr std::string_view AnonymousNamespace = "(anonymous namespace)::";

constexpr std::string_view Layout = R"(<UiRoot>
    <Button name="Plain"/><Button name="Sends"/><Button name="Held"/><Button name="Quiet"/><Button name="Waits"/>
  </UiRoot>)";

void Press(Node& root, std::string_view path) {
    const Ref<Node> button = root.Find(path);
    button->Get<HitArea>()->Clicked(*button);
}

class Presses final : public View {
public:
    static std::span<const WidgetField<Presses>> DeclaredWidgets() {
        static constexpr WidgetField<Presses> widgets[]{
            ClickAt<&Presses::Send>("Plain"),
            SendsAt<&Presses::Send, &Presses::m_Guard>("Sends", UntilReply()),
            HeldAt<&Presses::Send>("Held", "its dialog stands in front"),
            SendsAt<&Presses::SendNothing, &Presses::m_Guard>("Quiet", UntilReply()),
            // A plain press behind the guard: dropped while it is armed, and never arming it.
            ClickAt<&Presses::Send, &Presses::m_Guard>("Waits"),
        };
        return widgets;
    }

    void Send() {
        ++Sent;
        SentRequests::Count("a test's request");
    }
    // Says that it sent nothing, though something else left: the guard stays down.
    bool SendNothing() {
        SentRequests::Count("a window's query");
        return false;
    }

    int Sent = 0;
    SpendGuard m_Guard{"A test's press"};
};

TEST(PressDeclarations, ABindingGuardsWhatItDeclaresAndAPlainPressThatSendsIsAnError) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    Presses& window = root->Add<Presses>();
    BindWidgets(window);

    EXPECT_EQ(DeclaredPressOf(*root->Find("Plain"))->Kind, PressKind::Plain);
    EXPECT_EQ(DeclaredPressOf(*root->Find("Held"))->Reason, "its dialog stands in front");
    EXPECT_EQ(DeclaredPressOf(*root->Find("Sends"))->Wait.Ends, PressEnds::Reply);
    EXPECT_FALSE(DeclaredPressOf(*root));

    Press(*root, "Quiet");
    EXPECT_FALSE(window.m_Guard.IsArmed());
    {
        const ExpectedErrors errors{"The press on", "sent a test's request, which its binding does not declare"};
        Press(*root, "Plain");
        Press(*root, "Waits");
        EXPECT_EQ(errors.Lines().size(), 2u);
        EXPECT_FALSE(window.m_Guard.IsArmed());
    }
    Press(*root, "Held");
    Press(*root, "Held");
    EXPECT_EQ(window.Sent, 4);
    Press(*root, "Sends");
    EXPECT_TRUE(window.m_Guard.IsArmed());
    Press(*root, "Sends");
    Press(*root, "Waits");
    EXPECT_EQ(window.Sent, 5);
    // A plain handler put over a declared one takes its declaration away.
    OnClick(&window, root, "Sends", [] {});
    EXPECT_EQ(DeclaredPressOf(*root->Find("Sends"))->Kind, PressKind::Plain);
}

TEST(PressDeclarations, ARowBoundByOnClickDeclaresAsATableDoes) {
    const SteppedEngine engine;
    const Ref<Node> root = Prefab::Parse(Layout)->Instantiate();
    Presses& window = root->Add<Presses>();
    int sent = 0;
    OnClick(&window, root, "Sends", GuardedPress(window.m_Guard, UntilAnswer<LC_Cmd_AccountResetAccount>()), [&] {
        ++sent;
        SentRequests::Count("a row's claim");
    });
    OnClick(&window, root, "Held", RepeatedPress("a query that changes nothing"), [&] {
        ++sent;
        SentRequests::Count("a row's query");
    });
    for (int press = 0; press < 2; ++press) {
        Press(*root, "Sends");
        Press(*root, "Held");
    }
    EXPECT_EQ(sent, 3);
    EXPECT_EQ(DeclaredPressOf(*root->Find("Held"))->Kind, PressKind::Repeats);
}

// A row of the guide's table for each press that a table declares to send.
void AddRows(std::string_view owner, std::span<const DeclaredWidget> widgets, std::vector<std::string>& rows) {
    for (const DeclaredWidget& widget : widgets) {
        if (!widget.Press || !widget.Press->Sends())
            continue;
        const PressDeclaration& press = *widget.Press;
        std::string what(press.Reason);
        if (press.Kind == PressKind::Guarded) {
            const PressWait& wait = press.Wait;
            if (wait.Ends == PressEnds::Settle)
                what = "its settling time: nothing answers it";
            else if (wait.Ends == PressEnds::Reply)
                what = "a web or host reply";
            for (const u16 command : wait.Commands())
                what += (what.empty() ? "`" : " or `") + CmdName(static_cast<NetCmdType>(command)) + "`";
            if (wait.WithWaitBox)
                what += ", with its wait box";
        }
        const char* kind = press.Kind == PressKind::Guarded ? "waits for"
                           : press.Kind == PressKind::Held  ? "held by"
                                                            : "may repeat:";
        rows.push_back(
            Format("| `{0}` | `{1}` | {2} {3} |", owner, widget.Path.empty() ? "(root)" : widget.Path, kind, what));
    }
}

// The guide's table, as the tables that the program binds declare it: the registered windows' and those of the list
// rows and panels that bind their own.
std::string GuideTable() {
    std::vector<std::string> rows;
    std::set<std::string, std::less<>> owners;
    for (const WindowClass& window : WindowClasses::All()) {
        owners.emplace(window.Name);
        AddRows(window.Name, window.Widgets(), rows);
    }
    for (const DeclaredTable& table : DeclaredTables()) {
        if (*table.Class == typeid(Presses))  // This file's own, which is no part of the game.
            continue;
        std::string name = TypeName(*table.Class);
        if (name.starts_with(AnonymousNamespace))
            name.erase(0, AnonymousNamespace.size());
        if (owners.insert(name).second)
            AddRows(name, table.Widgets(), rows);
    }
    std::ranges::sort(rows);
    std::string table = "| window or part | press | what holds a second press |\n|---|---|---|\n";
    for (const std::string& row : rows)
        table += row + "\n";
    return table;
}

// The sources that bind a press that sends on a node that they make or pick, as a cloned row: every one that calls a
// declaration's maker, but the binding's own.
std::set<std::string> SourcesThatBindRows() {
    const std::filesystem::path project(MORVANE_PROJECT_FOLDER);
    std::set<std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
        const std::string path = entry.path().lexically_relative(project).generic_string();
        if (!entry.is_regular_file() || path.starts_with("src/core/windows/click_handler."))
            continue;
        const std::string text = ReadTextFile(entry.path()).value_or("");
        if (Contains(text, "GuardedPress(") || Contains(text, "HeldPress(") || Contains(text, "RepeatedPress("))
            sources.insert(path);
    }
    return sources;
}

std::string Guide() {
    return ReadTextFile(std::filesystem::path(MORVANE_PROJECT_FOLDER) / "docs/ui.md").value_or("");
}

// What stands between the marks, or nothing where they are missing.
std::optional<std::string> Between(const std::string& text, std::string_view begin, std::string_view end) {
    const std::size_t from = text.find(begin), to = text.find(end);
    if (from == std::string::npos || to == std::string::npos || to < from)
        return std::nullopt;
    return text.substr(from + begin.size(), to - from - begin.size());
}

TEST(PressDeclarations, TheGuideListsThePressesThatTheWindowsDeclare) {
    const std::optional<std::string> listed =
        Between(Guide(), "<!-- declared presses -->\n", "<!-- end of declared presses -->");
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, GuideTable())
        << "docs/ui.md's table of declared presses is not what the windows declare; put this one between its marks:\n"
        << GuideTable();

    const std::optional<std::string> rows =
        Between(Guide(), "<!-- presses of cloned rows -->\n", "<!-- end of presses of cloned rows -->");
    ASSERT_TRUE(rows);
    std::set<std::string> named;
    for (const std::string& line : Split(*rows, '\n')) {
        const std::vector<std::string> cells = Split(line, '`');
        if (line.starts_with("| `") && cells.size() > 1)
            named.insert(cells[1]);
    }
    std::string wanted;
    for (const std::string& source : SourcesThatBindRows())
        wanted += Format("| `{0}` | {1} |\n", source, named.contains(source) ? "..." : "(what it binds)");
    EXPECT_EQ(named, SourcesThatBindRows())
        << "docs/ui.md's list of the sources that bind presses on cloned rows is not those of src/; these are:\n"
        << wanted;
}

}  // namespace
