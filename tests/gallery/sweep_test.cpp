// The sweep: every control that a gallery entry's window leaves a finger to press is double-clicked as a mouse gives it
// (Game::DoubleTapAt), with every answer held back, as over a line far slower than the clicks: the game server's and
// the web's (Wiretap::holdAnswers), and the host's to a social login or a store purchase. What leaves the client is
// counted: the commands and the web's requests that the sandbox receives, and the calls to the host. A request that
// both presses sent is a fault, named in the failure by the window, the control's path and the request, as
// "CMD_CL_AccountResetAccount", "web V1_B_002" or "host googleLogin", unless the control's binding declares that a
// second press may send its request again. Whatever its binding, no second press may send a request that the first
// did not. A control whose binding declares that it sends must send in its entry, so that its guard is tried, unless
// the entry says beside itself why it cannot (SweepUnreached).
//
// Each entry is one test, "Sweep.NAME", and one Game: the entry's script runs once, and each control is then pressed
// in a child process forked from that moment, so that every control is pressed in the window just as the entry left
// it, and nothing that one press began reaches the next. The sandbox, the web and the host are in the process, so the
// child holds all of them too. A child of its own runs the same frames from the same moment with no press, and what
// it sends (auto fire's shots) is taken away, request by request, from what each control's child counted; a twin that
// the control's child forks just before the second press, and that goes on without it, tells what the first press set
// going from what the second sent. The count goes on after the second press until a few frames pass with nothing
// more of the press's own, and never for as long as any wait takes to give up, so no time-out's tip or line is to be
// expected; any line in the error log is a fault of the press, and is reported.
//
// What is pressed: every control that Game::TouchPoints finds a point for inside the entry's window or in a pop-up of
// no window in front of it (a reward's), the close button and the tabs as any other, and a text field too, which
// sends nothing. What is not: a greyed button, a control that is covered or off the screen, and, of an entry that
// names no window, the controls of a window that an entry of its own names (the hall's bar, the table's), which that
// entry's sweep presses. An entry that leaves nothing to press, where there is a control to leave, fails.
//
// Where the first press closed the control's window or put another in front of it, the second press must do nothing
// at all: it sends nothing, opens nothing and shows no word that a twin with no second press does not.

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
#include "ui/pointer/pointer.h"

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

constexpr std::string_view InNoWindow = "(in no window)";

// The resource path of the open window that holds the control, for the failure to name.
std::string WindowOf(const Node& control) {
    for (const std::string& path : WindowsManager::Instance().KnownWindows()) {
        const Ref<Node> window = WindowsManager::Instance().GetWindow(path);
        if (window && IsUnder(control, *window))
            return path;
    }
    return std::string(InNoWindow);
}

// Whether the control lies in a pop-up of no window that came up in front of the window, as a reward's does: the
// player meets it there, over the window.
bool StandsInFrontOf(const Node& control, const Node& window) {
    const Node* parent = window.Parent();
    const Node* top = &control;
    while (top && top->Parent() != parent)
        top = top->Parent();
    if (!parent || !top || WindowOf(control) != InNoWindow)
        return false;
    const std::span<Node* const> layers = parent->ChildSpan();
    return std::ranges::find(layers, top) > std::ranges::find(layers, &window);
}

// Every entry, once the program has started.
std::vector<const GalleryEntry*>& Entries() {
    static std::vector<const GalleryEntry*> entries;
    return entries;
}

bool SomeEntryNames(std::string_view windowPath) {
    return std::ranges::any_of(Entries(), [&](const GalleryEntry* entry) { return entry->WindowPath == windowPath; });
}

// What an entry's sweep presses, where a finger reaches it. Of an entry that names a window, the window's own and a
// pop-up in front of it. Of one that names none, all that the screen offers but the controls of a window that an entry
// of its own names, such as the hall's bar and the table's, which that entry's sweep presses.
bool IsSweptWith(const Node& control, const Ref<Node>& window) {
    if (window)
        return IsUnder(control, *window) || StandsInFrontOf(control, *window);
    return !SomeEntryNames(WindowOf(control));
}

// Whether anything shown there that the sweep would press answers a press, though it may be covered or greyed now.
bool ShowsAControl(const Node& top, const Ref<Node>& window) {
    if (!top.IsActive())
        return false;
    if (top.Get<HitArea>() && IsSweptWith(top, window))
        return true;
    return std::ranges::any_of(top.ChildSpan(), [&](const Node* child) { return ShowsAControl(*child, window); });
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

Counts Plus(Counts counts, const Counts& more) {
    for (const auto& [request, count] : more)
        counts[request] += count;
    return counts;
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

std::string InFork(const std::function<std::string()>& body);

// What the game sends from a moment on with no press at all, frame by frame: from the moment that every control is
// pressed in, what it sends of its own accord (auto fire's shots, say), and from the moment before a second press,
// what the first press set going. The child of each control runs from that same moment on the same stepped clock, so
// what its press sent is what left beyond this, counted by request over the same frames.
class WithoutAPress {
public:
    // In a child of its own: a line for each request, with the frame in which it left.
    static WithoutAPress Measure(Game& game, int frames) {
        return WithoutAPress(InFork([&] {
            HoldEveryAnswer(game);
            Mark last = MarkNow(game);
            std::string lines;
            for (int frame = 1; frame <= frames; ++frame) {
                game.RunFrames();
                const Mark now = MarkNow(game);
                for (const std::string& request : SentBetween(game, last, now))
                    lines += Format("{0} {1}\n", frame, request);
                last = now;
            }
            return lines;
        }));
    }

    // Over the span's first frames.
    Counts Until(int frames) const { return Over(0, frames); }
    // Over the frames after the first `after` and up to `until`.
    Counts Over(int after, int until) const {
        Counts counts;
        for (const auto& [frame, request] : m_Sent)
            if (frame > after && frame <= until)
                ++counts[request];
        return counts;
    }

    // Why the measure failed, if it did.
    const std::string& Failure() const { return m_Failure; }

private:
    // From what the child wrote; the lines that are not its own are why it failed.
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

    std::vector<std::pair<int, std::string>> m_Sent;
    std::string m_Failure;
};

// A double click's own requests: what the first press sent, before the second press or later in the twin forked just
// before it that goes on with no second press; what the second press sent beyond what the twin sent; and all that left
// beyond what the game sends with no press.
struct OwnRequests {
    Counts First;
    Counts Second;
    Counts All;
    std::string TwinFailure;
};

// `beforeTheSecond` runs just before the second press, after the twin is forked.
OwnRequests DoubleClickCounted(Game& game, Vec2 point, const WithoutAPress& anyway,
                               const std::function<void()>& beforeTheSecond) {
    const i64 startMs = game.Time().TickMs();
    const Mark start = MarkNow(game);
    const auto ownSoFar = [&] {
        return Beyond(Tally(SentBetween(game, start, MarkNow(game))), anyway.Until(FramesSince(game, startMs)));
    };
    OwnRequests own;
    Mark second;
    i64 secondMs = 0;
    int secondFrame = 0;
    std::optional<WithoutAPress> withoutTheSecond;
    game.DoubleTapAt(point, [&] {
        own.First = ownSoFar();
        second = MarkNow(game);
        secondMs = game.Time().TickMs();
        secondFrame = FramesSince(game, startMs);
        withoutTheSecond = WithoutAPress::Measure(game, FramesOfATap + MostFramesAfterTheSecondPress);
        beforeTheSecond();
    });
    int total = Total(ownSoFar());
    for (int frame = 0, quiet = 0; frame < MostFramesAfterTheSecondPress && quiet < QuietFrames; ++frame) {
        game.RunFrames();
        const int now = Total(ownSoFar());
        quiet = now > total ? 0 : quiet + 1;
        total = std::max(total, now);
    }
    own.All = ownSoFar();
    const int since = FramesSince(game, secondMs);
    // A request that the first press sent only after the moment of the second is still the first press's.
    own.First = Plus(own.First, Beyond(withoutTheSecond->Until(since), anyway.Over(secondFrame, secondFrame + since)));
    own.Second = Beyond(Tally(SentBetween(game, second, MarkNow(game))), withoutTheSecond->Until(since));
    own.TwinFailure = withoutTheSecond->Failure();
    return own;
}

// A line for each request that the second press sent again, or sent where the first did not: the rest of a double click
// goes where its first press went, so what it sends is what the first sent. Only a control whose binding declares that
// a second press may send its request again (a stepper, a query that changes nothing) may send it again, and none may
// send another.
std::string WhatTheSecondPressSent(const OwnRequests& own, const std::optional<PressDeclaration>& press) {
    const bool mayRepeat = press && press->Kind == PressKind::Repeats;
    std::string report;
    for (const auto& [request, count] : own.Second) {
        if (!own.First.contains(request)) {
            report += "the second press sent " + request + ", which the first did not\n";
        } else if (!mayRepeat) {
            report += "a double click sent " + request + " twice\n";
        }
    }
    if (!own.TwinFailure.empty())
        report += "with no second press: " + own.TwinFailure;
    return report;
}

// What the rest of a double click may do once its first press has closed the control's window or put another in front
// of it, so that a finger at the point no longer reaches the control: nothing. Neither what the window uncovered nor
// what came up under the finger may take it, so it sends nothing, opens nothing and shows no word. What the first
// press set going goes on meanwhile, so what is open and shown is measured against a twin, forked at the moment before
// the second press, in which none comes.
class RestOfTheGesture {
public:
    RestOfTheGesture(const Node& control, Vec2 point) : m_Control(&control), m_Point(point) {}

    // Just before the second press.
    void BeforeTheSecondPress(Game& game) {
        if (m_Control && Pointer::HitTest(m_Point).Get() == m_Control.Get())
            return;
        m_Checked = true;
        m_SecondMs = game.Time().TickMs();
        m_Windows = OpenWindows();
        m_Texts = game.Texts();
        // A line for each frame's difference from now, after the frame's number.
        m_WithoutIt = InFork([&] {
            std::string lines;
            for (int frame = 1; frame <= FramesOfATap + MostFramesAfterTheSecondPress; ++frame) {
                game.RunFrames();
                for (const std::string& line : Split(Outcome(game), '\n', EmptyPieces::Drop))
                    lines += Format("{0} {1}\n", frame, line);
            }
            return lines;
        });
    }

    // Once the double click has been counted: a line for what the second press did that its twin did not.
    std::string Report(Game& game, const OwnRequests& own) const {
        if (!m_Checked)
            return {};
        const std::string frame = Format("{0} ", FramesSince(game, m_SecondMs));
        std::vector<std::string> withoutIt;
        for (const std::string& line : Split(m_WithoutIt, '\n', EmptyPieces::Drop))
            if (line.starts_with(frame))
                withoutIt.push_back(line.substr(frame.size()));
        std::vector<std::string> did;
        for (const auto& [request, count] : own.Second)
            did.push_back("sent " + request);
        for (const std::string& line : Split(Outcome(game), '\n', EmptyPieces::Drop)) {
            if (const auto twin = std::ranges::find(withoutIt, line); twin != withoutIt.end())
                withoutIt.erase(twin);
            else
                did.push_back(line);
        }
        std::string report;
        for (const std::string& line : did)
            report += "the first press closed or covered it, and the second " + line + "\n";
        return report;
    }

private:
    // Open or still loading.
    static std::set<std::string> OpenWindows() {
        std::set<std::string> open;
        for (const std::string& path : WindowsManager::Instance().KnownWindows()) {
            const Ref<Node> window = WindowsManager::Instance().GetWindow(path);
            if (!window || window->IsActiveInTree())
                open.insert(path);
        }
        return open;
    }

    static std::string OneLine(std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text;
    }

    // What is open and shown now that was not just before the second press.
    std::string Outcome(Game& game) const {
        std::string outcome;
        for (const std::string& window : OpenWindows())
            if (!m_Windows.contains(window))
                outcome += "opened " + window + "\n";
        std::vector<std::string> before = m_Texts;
        for (const std::string& text : game.Texts()) {
            if (const auto shown = std::ranges::find(before, text); shown != before.end())
                before.erase(shown);
            else
                outcome += "showed \"" + OneLine(text) + "\"\n";
        }
        return outcome;
    }

    Ref<const Node> m_Control;
    Vec2 m_Point;
    bool m_Checked = false;
    i64 m_SecondMs = 0;
    std::set<std::string> m_Windows;
    std::vector<std::string> m_Texts;
    std::string m_WithoutIt;
};

// The report of one control: a line for each of its own requests, "sent NAME", then one for each fault.
std::string DoubleClick(Game& game, const Node& control, Vec2 point, const WithoutAPress& anyway) {
    // A press that sends and does not say so where it is bound is a fault of its own, whatever it sends: its binding
    // logs an error, which the report takes up below.
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    const std::optional<PressDeclaration> press = DeclaredPressOf(control);
    RestOfTheGesture rest(control, point);
    const OwnRequests own = DoubleClickCounted(game, point, anyway, [&] { rest.BeforeTheSecondPress(game); });
    std::string report;
    for (const auto& [request, count] : own.All)
        report += std::string(SentLine) + request + "\n";
    report += WhatTheSecondPressSent(own, press);
    report += rest.Report(game, own);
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

// Whether the control's path ends with the names of `path`, as Game::Find takes it.
bool PathEndsWith(const Node& control, std::string_view path) {
    const std::vector<std::string> names = Split(path, '/', EmptyPieces::Drop);
    const Node* node = &control;
    for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->Parent())
        if (!node || node->Name() != *name)
            return false;
    return !names.empty();
}

// A press whose binding declares that it sends must send in its entry, so that its guard is tried, unless the entry
// says beside itself why it cannot (SweepUnreached). A reason must name a control that the sweep pressed, and one
// that did not send.
class Reasons {
public:
    explicit Reasons(const std::string& entry) {
        for (const SweepUnreached* reason : SweepUnreached::All())
            if (reason->Entry == entry)
                m_Unused.push_back(reason);
        m_All = m_Unused;
    }

    // A line for what is wrong with the control's sweep, or none.
    std::string Check(const Node& control, const SweptControl& swept) {
        const auto reason =
            std::ranges::find_if(m_All, [&](const SweepUnreached* r) { return PathEndsWith(control, r->Control); });
        if (reason != m_All.end()) {
            std::erase(m_Unused, *reason);
            return swept.Sent.empty() ? ""
                                      : "it sent " + swept.Sent.front() +
                                            ", though its entry says it cannot: " + (*reason)->Why + "\n";
        }
        const std::optional<PressDeclaration> press = DeclaredPressOf(control);
        if (press && press->Sends() && swept.Sent.empty())
            return "its binding declares that it sends, and its double click sent nothing: fill the entry so that it "
                   "reaches its request, or say beside the entry why it cannot (SweepUnreached)\n";
        return "";
    }

    // Once every control has been pressed.
    std::string Unused() const {
        std::string lines;
        for (const SweepUnreached* reason : m_Unused)
            lines += "SweepUnreached names \"" + reason->Control + "\", which is no control that the sweep pressed\n";
        return lines;
    }

private:
    std::vector<const SweepUnreached*> m_All;
    std::vector<const SweepUnreached*> m_Unused;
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

        std::vector<std::pair<Ref<Node>, Vec2>> controls = game.TouchPoints();
        std::erase_if(controls, [&](const auto& control) {
            const Ref<Button> button = control.first->template Get<Button>();
            return (button && !button->IsAvailable()) || !IsSweptWith(*control.first, window);
        });
        // An entry that leaves nothing to press sweeps nothing: it must leave a control that a finger reaches, unless
        // there is none to leave.
        if (controls.empty() &&
            std::ranges::any_of(Node::Roots(), [&](const Node* root) { return ShowsAControl(*root, window); }))
            ADD_FAILURE() << "The entry presses nothing: " << (window ? "its window" : "the screen")
                          << " shows controls, and none can be pressed.";
        const WithoutAPress anyway = WithoutAPress::Measure(game, CountedFrames);
        if (!anyway.Failure().empty())
            ADD_FAILURE() << "With no press:\n" << anyway.Failure();
        Reasons reasons(m_Entry.Name);
        for (const auto& [control, point] : controls) {
            const std::string path = control->Path();
            const SweptControl swept(InFork([&] { return DoubleClick(game, *control, point, anyway); }));
            if (const std::string faults = swept.Faults + reasons.Check(*control, swept); !faults.empty())
                ADD_FAILURE() << WindowOf(*control) << ", " << path << ":\n" << faults;
        }
        if (const std::string unused = reasons.Unused(); !unused.empty())
            ADD_FAILURE() << unused;
    }

    const GalleryEntry& m_Entry;
};

}  // namespace

TEST(SweepReasons, EachNamesAnEntry) {
    for (const SweepUnreached* reason : SweepUnreached::All())
        EXPECT_TRUE(
            std::ranges::any_of(Entries(), [&](const GalleryEntry* entry) { return entry->Name == reason->Entry; }))
            << "SweepUnreached names the entry \"" << reason->Entry << "\", which the gallery does not have";
}

void GalleryEntry::AddSweep() const {
    Entries().push_back(this);
    testing::RegisterTest("Sweep", Name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [this] { return new SweepTest(*this); });
}
