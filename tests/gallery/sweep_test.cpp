// The sweep: every control that a gallery entry's window leaves a finger to press is double-clicked as a mouse gives it
// (Game::DoubleTapAt), with every answer held back, as over a line far slower than the clicks: the game server's and
// the web's (Wiretap::holdAnswers), and the host's to a social login or a store purchase. What leaves the client is
// counted: the commands and the web's requests that the sandbox receives, and the calls to the host. A request that
// the second press sent again, or sent where the first press had sent another, is a fault, named in the failure by
// the window, the control's path and the request, as "CMD_CL_AccountResetAccount", "web V1_B_002" or "host
// googleLogin". Only a control whose binding declares that it repeats may send its own request again.
//
// Each entry is one test, "Sweep.NAME", and one Game: the entry's script runs once, and each control is then pressed
// in a child process forked from that moment, so that every control is pressed in the window just as the entry left
// it, and nothing that one press began reaches the next. The sandbox, the web and the host are in the process, so the
// child holds all of them too. A child of its own runs the same frames from the same moment with no press, and what
// it sends (auto fire's shots) is taken away, request by request, from what each control's child counted. The count
// goes on after the second press until a few frames pass with nothing more of the press's own, and never for as long
// as any wait takes to give up, so no time-out's tip or line is to be expected; any line in the error log is a fault
// of the press, and is reported.
//
// What is pressed: every control that Game::TouchPoints finds a point for inside the entry's window, the close button
// and the tabs as any other, and a text field too, which sends nothing. What is not: a greyed button, a control that
// is covered or off the screen, and, of an entry that names no window, the controls of a window that an entry of its
// own names (the hall's bar, the table's), which that entry's sweep presses. An entry that leaves nothing to press, in
// a window that shows controls, fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "base/numbers.h"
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
#include "ui/pointer/hit_area.h"

namespace {

// After the second press the count goes on until this many frames have passed with nothing more of the double click's
// own leaving the client: the web's request reaches the sandbox in the frame after it is made, and a press that sends
// only after a step of its own sends later still.
constexpr int QuietFrames = 5;
// But no longer than this, long before any wait gives up.
constexpr int MostFramesAfterTheSecondPress = 50;
// Game::DoubleTapAt: the first press and its release, a frame each, then the rest of the gap.
constexpr int FramesBeforeTheSecondPress = Game::DoubleTapGapMs / Game::FrameMs + 1;
constexpr int FramesOfATap = 2;
// The longest span that a double click is counted over.
constexpr int CountedFrames = FramesBeforeTheSecondPress + FramesOfATap + MostFramesAfterTheSecondPress;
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

// Whether anything shown there that the sweep would press answers a press, though it may be covered or greyed now.
bool ShowsAControl(const Node& top, const std::function<bool(const Node&)>& swept) {
    if (!top.IsActive())
        return false;
    if (top.Get<HitArea>() && swept(top))
        return true;
    return std::ranges::any_of(top.ChildSpan(), [&](const Node* child) { return ShowsAControl(*child, swept); });
}

// An entry that leaves nothing to press sweeps nothing: its window must show no control at all, or the entry must leave
// one that a finger reaches. Of an entry that names no window, the controls that count are those that it would press.
std::string WhyNothingIsPressed(const Ref<Node>& window) {
    if (window)
        return ShowsAControl(*window, [](const Node&) { return true; })
                   ? "its window shows controls, and none can be pressed"
                   : "";
    const auto itsOwn = [](const Node& control) { return !SomeEntryNames(WindowOf(control)); };
    return std::ranges::any_of(Node::Roots(), [&](const Node* root) { return ShowsAControl(*root, itsOwn); })
               ? "the screen shows controls, and none can be pressed"
               : "";
}

void HoldEveryAnswer(Game& game) {
    game.Server().Tap().holdAnswers = true;
    DesktopHost::Instance().LoginOutcome = DesktopHost::Outcome::NoAnswer;
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::NoAnswer;
}

// How a child's report names a request that the double click sent, as opposed to a fault.
constexpr std::string_view SentLine = "own: ";

// How many of each request.
using Counts = std::map<std::string, int>;

Counts Tally(const std::vector<std::string>& requests) {
    Counts counts;
    for (const std::string& request : requests)
        ++counts[request];
    return counts;
}

// What is left of `sent` once as many of each request as `anyway` holds are taken away.
Counts Beyond(const Counts& sent, const Counts& anyway) {
    Counts left;
    for (const auto& [request, count] : sent) {
        const auto other = anyway.find(request);
        if (const int more = count - (other == anyway.end() ? 0 : other->second); more > 0)
            left[request] = more;
    }
    return left;
}

int Total(const Counts& counts) {
    int total = 0;
    for (const auto& [request, count] : counts)
        total += count;
    return total;
}

// Frames run since the tick.
int FramesSince(Game& game, i64 startMs) {
    return static_cast<int>((game.Time().TickMs() - startMs) / Game::FrameMs);
}

// What the game sends of its own accord from the moment that every control is pressed in, with no press at all (auto
// fire's shots, say), frame by frame. Each control's child starts from that same moment on the same stepped clock, so
// what its double click sent is what left beyond this, counted by request over the same frames.
class WithoutAPress {
public:
    // In a child of its own: a line for each request, with the frame in which it left.
    static std::string Measure(Game& game) {
        HoldEveryAnswer(game);
        Mark last = MarkNow(game);
        std::string lines;
        for (int frame = 1; frame <= CountedFrames; ++frame) {
            game.RunFrames();
            const Mark now = MarkNow(game);
            for (const std::string& request : SentBetween(game, last, now))
                lines += Format("{0} {1}\n", frame, request);
            last = now;
        }
        return lines;
    }

    // From what Measure wrote; the lines that are not its own are why the measure failed.
    explicit WithoutAPress(std::string_view measured) {
        for (const std::string& line : Split(measured, '\n', EmptyPieces::Drop)) {
            const std::size_t space = line.find(' ');
            const std::optional<int> frame =
                space == std::string::npos ? std::nullopt : Parse<int>(line.substr(0, space));
            if (frame)
                m_Sent.emplace_back(*frame, line.substr(space + 1));
            else
                m_Failure += line + "\n";
        }
    }

    // Over the span's first frames.
    Counts Until(int frames) const {
        Counts counts;
        for (const auto& [frame, request] : m_Sent)
            if (frame <= frames)
                ++counts[request];
        return counts;
    }

    const std::string& Failure() const { return m_Failure; }

private:
    std::vector<std::pair<int, std::string>> m_Sent;
    std::string m_Failure;
};

// A double click's own requests: from its first press to the moment before the second, and from there until nothing
// more of its own has left for a few frames.
struct OwnRequests {
    Counts BeforeTheSecond;
    Counts All;
};

OwnRequests DoubleClickCounted(Game& game, Vec2 point, const WithoutAPress& anyway) {
    const i64 startMs = game.Time().TickMs();
    const Mark start = MarkNow(game);
    const auto ownSoFar = [&](const Mark& to) {
        return Beyond(Tally(SentBetween(game, start, to)), anyway.Until(FramesSince(game, startMs)));
    };
    OwnRequests own;
    game.DoubleTapAt(point, [&] { own.BeforeTheSecond = ownSoFar(MarkNow(game)); });
    int total = Total(ownSoFar(MarkNow(game)));
    for (int frame = 0, quiet = 0; frame < MostFramesAfterTheSecondPress && quiet < QuietFrames; ++frame) {
        game.RunFrames();
        const int now = Total(ownSoFar(MarkNow(game)));
        quiet = now > total ? 0 : quiet + 1;
        total = std::max(total, now);
    }
    own.All = ownSoFar(MarkNow(game));
    return own;
}

// A line for each request that the second press sent again, or sent where the first press had sent another. Only a
// control whose binding declares that a second press may send its request again (a stepper, a query that changes
// nothing) may do the first; none may do the second, since the rest of a double click that acts only acts again.
std::string WhatTheSecondPressSent(const OwnRequests& own, const std::optional<PressDeclaration>& press) {
    const bool mayRepeat = press && press->Kind == PressKind::Repeats;
    std::string report;
    for (const auto& [request, total] : own.All) {
        const auto first = own.BeforeTheSecond.find(request);
        const int before = first == own.BeforeTheSecond.end() ? 0 : first->second;
        const int after = total - before;
        if (after <= 0)
            continue;
        if (before > 0 || after > 1) {
            if (!mayRepeat)
                report += "a double click sent " + request + " twice\n";
        } else if (!own.BeforeTheSecond.empty()) {
            report += "the second press sent " + request + ", which the first did not\n";
        }
    }
    return report;
}

// The report of one control: a line for each of its own requests, "sent NAME", then one for each fault.
std::string DoubleClick(Game& game, const Node& control, Vec2 point, const WithoutAPress& anyway) {
    // A press that sends and does not say so where it is bound is a fault of its own, whatever it sends.
    SentRequests::UndeclaredIsAnError = true;
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    const std::optional<PressDeclaration> press = DeclaredPressOf(control);
    const OwnRequests own = DoubleClickCounted(game, point, anyway);
    std::string report;
    for (const auto& [request, count] : own.All)
        report += std::string(SentLine) + request + "\n";
    report += WhatTheSecondPressSent(own, press);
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

// What the child of one control reported.
struct SweptControl {
    explicit SweptControl(std::string_view report) {
        for (const std::string& line : Split(report, '\n', EmptyPieces::Drop)) {
            if (line.starts_with(SentLine))
                Sent.push_back(line.substr(SentLine.size()));
            else
                Faults += line + "\n";
        }
    }

    std::vector<std::string> Sent;
    std::string Faults;
};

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
        if (controls.empty())
            if (const std::string why = WhyNothingIsPressed(window); !why.empty())
                ADD_FAILURE() << "The entry presses nothing: " << why << ".";
        const WithoutAPress anyway(InFork([&] { return WithoutAPress::Measure(game); }));
        if (!anyway.Failure().empty())
            ADD_FAILURE() << "With no press:\n" << anyway.Failure();
        for (const auto& [control, point] : controls) {
            const std::string path = control->Path();
            const SweptControl swept(InFork([&] { return DoubleClick(game, *control, point, anyway); }));
            if (!swept.Faults.empty())
                ADD_FAILURE() << WindowOf(*control) << ", " << path << ":\n" << swept.Faults;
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
