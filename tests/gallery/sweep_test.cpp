// The sweep: every control that a gallery entry's window leaves a finger to press is double-clicked as a mouse gives it
// (Game::DoubleTapAt), with every answer held back, as over a line far slower than the clicks: the game server's and
// the web's (Wiretap::holdAnswers), and the host's to a social login or a store purchase. What leaves the client is
// counted: the commands and the web's requests that the sandbox receives, and the calls to the host. A request of one
// kind that the first press sent and the second sent again is a fault, named in the failure by the window, the
// control's path and the request, as "CMD_CL_AccountResetAccount", "web V1_B_002" or "host googleLogin".
//
// Each entry is one test, "Sweep.NAME", and one Game: the entry's script runs once, and each control is then pressed
// in a child process forked from that moment, so that every control is pressed in the window just as the entry left
// it, and nothing that one press began reaches the next. The sandbox, the web and the host are in the process, so the
// child holds all of them too. The child ends five frames after the second press, long before any wait gives up, so
// no time-out's tip or line is to be expected; any line in the error log is a fault of the press, and is reported.
//
// Nothing is skipped: the close button and the tabs are pressed as any other, and must not send twice either. A
// control that only takes the keyboard (a text field) sends nothing and is pressed as well.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "base/text.h"
#include "core/windows/press_declaration.h"
#include "core/windows/sent_requests.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/net_cmd_type.h"
#include "platform/host/desktop_host.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/support/expected_errors.h"
#include "ui/controls/button.h"

namespace {

// After the second press: the web's request reaches the sandbox in the frame after it is made.
constexpr int FramesAfterTheSecondPress = 5;
// A child that has not reported by then is stuck.
constexpr unsigned ChildSeconds = 60;

// How far each record had grown at a moment.
struct Mark {
    std::size_t Commands = 0;
    std::size_t WebRequests = 0;
    std::size_t HostCalls = 0;
};

Mark MarkNow(Game& game) {
    return {game.Server().Tap().received.Entries().size(), game.Server().Tap().httpRequests.size(),
            DesktopHost::Instance().Requests.size()};
}

// What left the client between two marks, one name for each request.
std::vector<std::string> SentBetween(Game& game, const Mark& from, const Mark& to) {
    const sandbox::Wiretap& tap = game.Server().Tap();
    std::vector<std::string> sent;
    for (std::size_t i = from.Commands; i < to.Commands; ++i)
        sent.push_back(CmdName(tap.received.Entries()[i].command->GetCmdType()));
    for (std::size_t i = from.WebRequests; i < to.WebRequests; ++i) {
        const sandbox::HttpRequest& request = tap.httpRequests[i];
        const std::string code = request.Field("interno");
        sent.push_back("web " + (code.empty() ? request.path : code));
    }
    for (std::size_t i = from.HostCalls; i < to.HostCalls; ++i)
        sent.push_back("host " + DesktopHost::Instance().Requests[i].Method);
    return sent;
}

bool IsUnder(const Node& node, const Node& window) {
    for (const Node* up = &node; up; up = up->Parent())
        if (up == &window)
            return true;
    return false;
}

// The resource path of the open window that holds the control, for the failure to name.
std::string WindowOf(const Node& control) {
    for (const std::string& path : WindowsManager::Instance().KnownWindows()) {
        const Ref<Node> window = WindowsManager::Instance().GetWindow(path);
        if (window && IsUnder(control, *window))
            return path;
    }
    return "(in no window)";
}

// Every entry, once the program has started.
std::vector<const GalleryEntry*>& Entries() {
    static std::vector<const GalleryEntry*> entries;
    return entries;
}

bool SomeEntryNames(std::string_view windowPath) {
    return std::ranges::any_of(Entries(), [&](const GalleryEntry* entry) { return entry->WindowPath == windowPath; });
}

void HoldEveryAnswer(Game& game) {
    game.Server().Tap().holdAnswers = true;
    DesktopHost::Instance().LoginOutcome = DesktopHost::Outcome::NoAnswer;
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::NoAnswer;
}

// What the game sends of its own accord over the time of a double click, with no press: auto fire's shots, say. Such a
// request cannot be told from one that a press sent, and is not counted.
std::string SentWithoutAPress(Game& game) {
    HoldEveryAnswer(game);
    const Mark start = MarkNow(game);
    game.RunFrames(Game::DoubleTapGapMs / Game::FrameMs + 2 + FramesAfterTheSecondPress);
    std::string sent;
    for (const std::string& request : SentBetween(game, start, MarkNow(game)))
        sent += request + "\n";
    return sent;
}

// The report of one control, a line for each fault. A control whose binding declares that a second press may send its
// request again (a toggle, a stepper, a query that changes nothing) is pressed all the same, for what it logs.
std::string DoubleClick(Game& game, const Node& control, Vec2 point, const std::set<std::string>& sentAnyway) {
    const std::optional<PressDeclaration> press = DeclaredPressOf(control);
    const bool mayRepeat = press && press->Kind == PressKind::Repeats;
    // A press that sends and does not say so where it is bound is a fault of its own, whatever it sends.
    SentRequests::UndeclaredIsAnError = true;
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    const Mark start = MarkNow(game);
    Mark second;
    game.DoubleTapAt(point, [&] { second = MarkNow(game); });
    game.RunFrames(FramesAfterTheSecondPress);
    const Mark end = MarkNow(game);

    const std::vector<std::string> first = SentBetween(game, start, second);
    const std::vector<std::string> again = SentBetween(game, second, end);
    std::string report;
    std::set<std::string> told;
    for (const std::string& request : again) {
        if (!mayRepeat && !sentAnyway.contains(request) && std::ranges::find(first, request) != first.end() &&
            told.insert(request).second)
            report += "a double click sent " + request + " twice\n";
    }
    for (const std::string& line : errors.Lines())
        report += "it logged: " + line + "\n";
    return report;
}

// Runs the body in a child process and gives back what it wrote, or why it wrote nothing.
std::string InFork(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no fork");
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(ChildSeconds);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result.total_part_count();
        std::string report;
        try {
            report = body();
        } catch (const std::exception& error) {
            report = std::string("it threw: ") + error.what() + "\n";
        }
        for (int part = partsBefore; part < result.total_part_count(); ++part)
            report += std::string("it failed: ") + result.GetTestPartResult(part).summary() + "\n";
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t written = write(pipeEnds[1], report.data() + done, report.size() - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        std::fflush(nullptr);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        report += Format("the game was stuck for {0} s\n", ChildSeconds);
    else if (WIFSIGNALED(status))
        report += Format("the press ended the game (signal {0})\n", WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += Format("the press ended the game (status {0})\n", WEXITSTATUS(status));
    return report;
}

class SweepTest : public testing::Test {
public:
    explicit SweepTest(const GalleryEntry& entry) : m_Entry(entry) {}

private:
    void TestBody() override {
        GameOptions options = m_Entry.Options;
        options.Shape = ScreenShape::Phone;
        Game game(std::move(options));
        const Ref<Node> window = m_Entry.Open(game);

        // Of an entry that names a window, the window's own. Of one that names none, all that the screen offers but
        // the controls of a window that an entry of its own names, such as the hall's bar and the table's, which that
        // entry's sweep presses.
        std::vector<std::pair<Ref<Node>, Vec2>> controls = game.TouchPoints();
        std::erase_if(controls, [&](const auto& control) {
            const Ref<Button> button = control.first->template Get<Button>();
            if (button && !button->IsAvailable())
                return true;
            return window ? !IsUnder(*control.first, *window) : SomeEntryNames(WindowOf(*control.first));
        });
        std::set<std::string> sentAnyway;
        for (const std::string& request : Split(InFork([&] { return SentWithoutAPress(game); }), '\n'))
            if (!request.empty())
                sentAnyway.insert(request);
        for (const auto& [control, point] : controls) {
            const std::string path = control->Path();
            const std::string report = InFork([&] { return DoubleClick(game, *control, point, sentAnyway); });
            if (!report.empty())
                ADD_FAILURE() << WindowOf(*control) << ", " << path << ":\n" << report;
        }
    }

    const GalleryEntry& m_Entry;
};

}  // namespace

void GalleryEntry::AddSweep() const {
    Entries().push_back(this);
    testing::RegisterTest("Sweep", Name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [this] { return new SweepTest(*this); });
}
