// What a press's binding declares, and what the binding does with it: a plain press that sends is an error, a guarded
// one drops a press while its guard is armed and arms it only when its request left; and the UI guide's table of the
// presses that send is the one that the windows declare.
#include "core/windows/press_declaration.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/format.h"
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

// The guide's table, as the registered windows declare it.
std::string DeclaredTable() {
    std::vector<std::string> rows;
    for (const WindowClass& window : WindowClasses::All()) {
        for (const DeclaredWidget& widget : window.Widgets()) {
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
            rows.push_back(Format("| `{0}` | `{1}` | {2} {3} |", window.Name,
                                  widget.Path.empty() ? "(root)" : widget.Path, kind, what));
        }
    }
    std::ranges::sort(rows);
    std::string table = "| window | press | what holds a second press |\n|---|---|---|\n";
    for (const std::string& row : rows)
        table += row + "\n";
    return table;
}

TEST(PressDeclarations, TheGuideListsThePressesThatTheWindowsDeclare) {
    std::ifstream page(std::string(MORVANE_PROJECT_FOLDER) + "/docs/ui.md");
    std::stringstream text;
    text << page.rdbuf();
    const std::string guide = text.str();
    constexpr std::string_view Begin = "<!-- declared presses -->\n", End = "<!-- end of declared presses -->";
    const std::size_t begin = guide.find(Begin), end = guide.find(End);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(guide.substr(begin + Begin.size(), end - begin - Begin.size()), DeclaredTable())
        << "docs/ui.md's table of declared presses is not what the windows declare; put this one between its marks:\n"
        << DeclaredTable();
}

}  // namespace
