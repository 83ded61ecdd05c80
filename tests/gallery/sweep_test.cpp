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
// at all: it sends nothing, opens nothing and shows no word that a twin with no second press does not. So must a press
// 150 ms after anything came or went under the finger, by itself or on a control's tap. And of two neighbouring
// controls, a quick tap on the second after the first clicks it, unless the first changed what stands there.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/spend_guard.h"
#include "core/windows/click_handler.h"
#include "core/windows/press_declaration.h"
#include "core/windows/sent_requests.h"
#include "core/windows/windows_manager.h"
#include "engine/frame_time.h"
#include "engine/os/display.h"
#include "engine/routine.h"
#include "net/protocol/net_cmd_type.h"
#include "platform/game_appliction.h"
#include "platform/host/desktop_host.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/support/expected_errors.h"
#include "ui/controls/button.h"
#include "ui/pointer/hit_area.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/widget.h"

namespace {

// After the second press the count goes on until this many frames have passed with nothing more of the double click's
// own leaving the client: the web's request reaches the sandbox in the frame after it is made, and a press that sends
// only after a step of its own sends later still.
constexpr int QuietFrames = 5;
// A press may also send when a wait of its own ends, a routine's or a timer's: the bonus round that the slot's question
// opens asks for its first turn when its curtain has been up for 2 s. So the count goes on while a routine or timer
// started since the first press waits for a time that ends within this of the moment, and at most this long after the
// second press. It is shorter than any wait that gives up (SpendGuard::ReplySeconds, a wait box's time), so no
// time-out's tip or line is to be expected; any line in the error log is a fault of the press, and is reported.
constexpr f64 LongestWaitBeforeASend = 4;
static_assert(LongestWaitBeforeASend < SpendGuard::ReplySeconds);
constexpr int MostFramesAfterTheSecondPress =
    static_cast<int>(LongestWaitBeforeASend * 1000) / Game::FrameMs + QuietFrames;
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

// A child process, forked as it is made, that runs the body and gives back what it wrote.
class Child {
public:
    explicit Child(const std::function<std::string()>& body);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (m_Pid > 0)
            Report();
    }

    // What the body wrote, or why it wrote nothing, once the child has ended.
    std::string Report();

private:
    pid_t m_Pid = -1;
    int m_Read = -1;
};

Child::Child(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    m_Pid = fork();
    if (m_Pid < 0)
        throw std::runtime_error("no fork");
    if (m_Pid == 0) {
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
    m_Read = pipeEnds[0];
}

std::string Child::Report() {
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(m_Read, buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(m_Read);
    int status = 0;
    waitpid(std::exchange(m_Pid, -1), &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        report += Format("the game was stuck for {0} s\n", ChildSeconds);
    else if (WIFSIGNALED(status))
        report += Format("the press ended the game (signal {0})\n", WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += Format("the press ended the game (status {0})\n", WEXITSTATUS(status));
    return report;
}

// Runs the body in a child process and gives back what it wrote, or why it wrote nothing.
std::string InFork(const std::function<std::string()>& body) {
    return Child(body).Report();
}

// Runs the frames with every answer held back, and gives a line for each request that left, after the number of the
// frame in which it left.
std::string SentFrameByFrame(Game& game, int frames) {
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
}

// How a report gives a line of what stands at its end.
constexpr std::string_view OutcomeLine = "= ";

// What the game sends from a moment on with no press at all, frame by frame: from the moment that every control is
// pressed in, what it sends of its own accord (auto fire's shots, say), and from the moment before a second press,
// what the first press set going. The child of each control runs from that same moment on the same stepped clock, so
// what its press sent is what left beyond this, counted by request over the same frames.
class WithoutAPress {
public:
    // In a child of its own.
    static WithoutAPress Measure(Game& game, int frames) {
        return WithoutAPress(InFork([&] { return SentFrameByFrame(game, frames); }));
    }

    // From a report of SentFrameByFrame's lines and OutcomeLine's; the other lines are why the measure failed.
    explicit WithoutAPress(std::string_view measured) {
        for (const std::string& line : Split(measured, '\n', EmptyPieces::Drop)) {
            const std::size_t space = line.find(' ');
            const std::optional<int> frame =
                space == std::string::npos ? std::nullopt : Parse<int>(line.substr(0, space));
            if (frame)
                m_Sent.emplace_back(*frame, line.substr(space + 1));
            else if (line.starts_with(OutcomeLine))
                m_Outcome.push_back(line.substr(OutcomeLine.size()));
            else
                m_Failure += line + "\n";
        }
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

    // What stood at the end, where it was asked.
    const std::vector<std::string>& Outcome() const { return m_Outcome; }
    // Why the measure failed, if it did.
    const std::string& Failure() const { return m_Failure; }

private:
    std::vector<std::pair<int, std::string>> m_Sent;
    std::vector<std::string> m_Outcome;
    std::string m_Failure;
};

// A twin of the game, forked at a moment, that goes on from it with no further press for as many frames as it is told
// once the double click beside it has been counted, however long that took: what the first press set going, and what
// then stands (`outcome`'s lines, if any), without the second.
class Twin {
public:
    Twin(Game& game, const std::function<std::string()>& outcome) {
        int go[2];
        if (pipe(go) != 0)
            throw std::runtime_error("no pipe");
        m_Child.emplace([&] {
            close(go[1]);
            int frames = 0;
            if (read(go[0], &frames, sizeof frames) != sizeof frames)
                frames = 0;
            close(go[0]);
            std::string report = SentFrameByFrame(game, frames);
            for (const std::string& line : Split(outcome(), '\n', EmptyPieces::Drop))
                report += std::string(OutcomeLine) + line + "\n";
            return report;
        });
        close(go[0]);
        m_Go = go[1];
    }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;
    ~Twin() {
        if (m_Go >= 0)
            close(m_Go);
    }

    WithoutAPress Finish(int frames) {
        if (write(m_Go, &frames, sizeof frames) != sizeof frames)
            throw std::runtime_error("the twin is gone");
        close(std::exchange(m_Go, -1));
        return WithoutAPress(m_Child->Report());
    }

private:
    int m_Go = -1;
    std::optional<Child> m_Child;
};

// What the rest of a double click may do once its first press has closed the control's window or put another in front
// of it, so that a finger at the point no longer reaches the control: nothing. Neither what the window uncovered nor
// what came up under the finger may take it, so it sends nothing, opens nothing and shows no word. What the first
// press set going goes on meanwhile, so what is open and shown is measured against the twin, forked at the moment
// before the second press, in which none comes.
class RestOfTheGesture {
public:
    RestOfTheGesture(const Node& control, Vec2 point) : m_Control(&control), m_Point(point) {}

    // Just before the second press.
    void BeforeTheSecondPress(Game& game) {
        if (m_Control && Pointer::HitTest(m_Point).Get() == m_Control.Get())
            return;
        m_Checked = true;
        m_Windows = OpenWindows();
        m_Texts = game.Texts();
    }

    // What is open and shown now that was not just before the second press, where that is to be checked.
    std::string Outcome(Game& game) const {
        if (!m_Checked)
            return {};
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

    // Once the double click has been counted: a line for what the second press sent, and for what stands that does
    // not in the twin.
    std::string Report(Game& game, const Counts& second, const std::vector<std::string>& withoutIt) const {
        if (!m_Checked)
            return {};
        std::string report;
        for (const std::string& line : Did(game, second, withoutIt))
            report += "the first press closed or covered it, and the second " + line + "\n";
        return report;
    }

    // A line for each request sent, and for each thing that stands now and not in the twin (`withoutIt`).
    std::vector<std::string> Did(Game& game, const Counts& sent, std::vector<std::string> withoutIt) const {
        std::vector<std::string> did;
        for (const auto& [request, count] : sent)
            did.push_back("sent " + request);
        for (const std::string& line : Split(Outcome(game), '\n', EmptyPieces::Drop)) {
            if (const auto twin = std::ranges::find(withoutIt, line); twin != withoutIt.end())
                withoutIt.erase(twin);
            else
                did.push_back(line);
        }
        return did;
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

    Ref<const Node> m_Control;
    Vec2 m_Point;
    bool m_Checked = false;
    std::set<std::string> m_Windows;
    std::vector<std::string> m_Texts;
};

// A double click's own requests: what the first press sent, before the second press or later in the twin forked just
// before it that goes on with no second press; what the second press sent beyond what the twin sent; and all that left
// beyond what the game sends with no press. With what the twin left standing, and why it failed if it did.
struct OwnRequests {
    Counts First;
    Counts Second;
    Counts All;
    std::vector<std::string> TwinOutcome;
    std::string TwinFailure;
};

OwnRequests DoubleClickCounted(Game& game, Vec2 point, const WithoutAPress& anyway, RestOfTheGesture& rest) {
    const i64 startMs = game.Time().TickMs();
    const Mark start = MarkNow(game);
    const u64 routinesBefore = Routines::Started();
    const auto ownSoFar = [&] {
        return Beyond(Tally(SentBetween(game, start, MarkNow(game))), anyway.Until(FramesSince(game, startMs)));
    };
    // A routine or timer that the double click started and that waits for a time that ends soon may still send.
    const auto ownWaitEndsSoon = [&] {
        const std::optional<f64> wake = Routines::SoonestTimedWake(routinesBefore);
        return wake && *wake <= FrameTime::Now() + LongestWaitBeforeASend;
    };
    OwnRequests own;
    Mark second;
    i64 secondMs = 0;
    int secondFrame = 0;
    std::optional<Twin> withoutTheSecond;
    game.DoubleTapAt(point, [&] {
        own.First = ownSoFar();
        second = MarkNow(game);
        secondMs = game.Time().TickMs();
        secondFrame = FramesSince(game, startMs);
        rest.BeforeTheSecondPress(game);
        withoutTheSecond.emplace(game, [&] { return rest.Outcome(game); });
    });
    int total = Total(ownSoFar());
    for (int frame = 0, quiet = 0; frame < MostFramesAfterTheSecondPress && (quiet < QuietFrames || ownWaitEndsSoon());
         ++frame) {
        game.RunFrames();
        const int now = Total(ownSoFar());
        quiet = now > total ? 0 : quiet + 1;
        total = std::max(total, now);
    }
    own.All = ownSoFar();
    const int since = FramesSince(game, secondMs);
    const WithoutAPress twin = withoutTheSecond->Finish(since);
    // A request that the first press sent only after the moment of the second is still the first press's.
    own.First = Plus(own.First, Beyond(twin.Until(since), anyway.Over(secondFrame, secondFrame + since)));
    own.Second = Beyond(Tally(SentBetween(game, second, MarkNow(game))), twin.Until(since));
    own.TwinOutcome = twin.Outcome();
    own.TwinFailure = twin.Failure();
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

// The report of one control: a line for each of its own requests, "sent NAME", then one for each fault.
std::string DoubleClick(Game& game, const Node& control, Vec2 point, const WithoutAPress& anyway) {
    // A press that sends and does not say so where it is bound is a fault of its own, whatever it sends: its binding
    // logs an error, which the report takes up below.
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    const std::optional<PressDeclaration> press = DeclaredPressOf(control);
    RestOfTheGesture rest(control, point);
    const OwnRequests own = DoubleClickCounted(game, point, anyway, rest);
    std::string report;
    for (const auto& [request, count] : own.All)
        report += std::string(SentLine) + request + "\n";
    report += WhatTheSecondPressSent(own, press);
    report += rest.Report(game, own.Second, own.TwinOutcome);
    for (const std::string& line : errors.Lines())
        report += "it logged: " + line + "\n";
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
    explicit Reasons(std::string_view entry) {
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

// Controls whose press points lie this close, in units of the UI (the screen is 720 tall), are neighbours: a finger
// that has just tapped one may tap the other next.
constexpr f32 NeighbourUnits = 24;
// The second of two quick taps on neighbours comes this long after the first.
constexpr int QuickTapGapMs = 100;

f32 UnitsBetween(Vec2 one, Vec2 other) {
    return glm::distance(one, other) * UiRoot::Height / Display::Size().y;
}

// Where the control's hit area lies on the screen, in pixels.
Rect OnScreen(const Node& control) {
    const Rect rect = TransformRect(control.WorldMatrix(), control.Get<HitArea>()->Area());
    const Camera& camera = UiRoot::Instance->GetCamera();
    const Vec2 one = camera.WorldToScreen(Vec3(rect.Min(), 0));
    const Vec2 other = camera.WorldToScreen(Vec3(rect.Max(), 0));
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

// The points of the two controls nearest to each other at which a press reaches each, a unit inside their edges, as a
// finger taps one and then its neighbour across the edge that they share; none where the nearest do not reach them.
std::optional<std::pair<Vec2, Vec2>> NearestPressPoints(const Node& one, const Node& other) {
    const f32 inside = Display::Size().y / UiRoot::Height;
    const Rect a = OnScreen(one);
    const Rect b = OnScreen(other);
    Vec2 atA{0};
    Vec2 atB{0};
    for (int axis = 0; axis < 2; ++axis) {
        const f32 low = std::max(a.Min()[axis], b.Min()[axis]);
        const f32 high = std::min(a.Max()[axis], b.Max()[axis]);
        if (low <= high) {  // Side by side along this axis: the middle of what they share.
            atA[axis] = atB[axis] = (low + high) / 2;
        } else if (a.Max()[axis] < b.Min()[axis]) {
            atA[axis] = a.Max()[axis] - inside;
            atB[axis] = b.Min()[axis] + inside;
        } else {
            atA[axis] = a.Min()[axis] + inside;
            atB[axis] = b.Max()[axis] - inside;
        }
    }
    if (Pointer::HitTest(atA).Get() != &one || Pointer::HitTest(atB).Get() != &other)
        return std::nullopt;
    return std::pair{atA, atB};
}

// The windows open or still loading, and the layers of the UI that hold a control that is shown (a pop-up of no
// window, an overlay): what stands on the screen, as the player sees it come and go.
std::set<std::string> WhatStands() {
    std::set<std::string> stands;
    for (const std::string& path : WindowsManager::Instance().KnownWindows()) {
        const Ref<Node> window = WindowsManager::Instance().GetWindow(path);
        if (!window || window->IsActiveInTree())
            stands.insert(path);
    }
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.IsActive())
            return;
        if (const Ref<HitArea> area = node.Get<HitArea>(); area && area->IsEnabled())
            for (const Node* layer = &node; layer; layer = layer->Parent())
                if (layer->Get<Panel>()) {
                    stands.insert(layer->Path());
                    break;
                }
        for (const Node* child : node.ChildSpan())
            visit(*child);
    };
    for (const Node* root : Node::Roots())
        visit(*root);
    return stands;
}

// A tap on a control 100 ms after one on its neighbour: unless the first changed what stands at the second's point, the
// second acts as it would alone, and clicks its control. A line for the fault, if there is one.
std::string QuickTapOnANeighbour(Game& game, const Node& first, Vec2 firstPoint, const Node& second, Vec2 secondPoint) {
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    const Ref<const Node> control = &second;
    if (Pointer::HitTest(secondPoint).Get() != control.Get())
        return "";
    // The first tap as a player gives it, once the point has settled.
    game.RunUntil([&] { return Pointer::SettledAtMs(firstPoint) <= FrameTime::RealNowMs(); });
    const std::set<std::string> before = WhatStands();
    game.TapAtOnce(firstPoint);
    game.RunFrames(QuickTapGapMs / Game::FrameMs - FramesOfATap);
    if (!control || Pointer::HitTest(secondPoint).Get() != control.Get() || WhatStands() != before)
        return "";
    bool clicked = false;
    Pointer::AnyClick.Add(Forever(), [&](Node& node) { clicked = clicked || &node == control.Get(); });
    game.TapAtOnce(secondPoint);
    std::string report;
    for (const std::string& line : errors.Lines())
        report += "it logged: " + line + "\n";
    if (clicked)
        return report;
    return report +
           Format(
               "a tap on it {0} ms after one on {1}, {2} units away, clicked nothing, though what stands there "
               "did not change\n",
               QuickTapGapMs, first.Path(), Truncate<int>(std::round(UnitsBetween(firstPoint, secondPoint))));
}

// A tap that was on its way as a window or pop-up came up or went away under the finger meets it this long after.
constexpr int LatePressMs = 150;
// How long a press there is watched for what it does.
constexpr int FramesAfterALatePress = QuietFrames * 4;
// How long a control's first tap is watched for what it brings up or takes away under the finger, and an entry, with no
// press, for a pop-up that comes or goes by itself, as a reward's closes after its last cell.
constexpr int FramesWatchedForAChange = 500 / Game::FrameMs;
constexpr int FramesWatchedWithNoPress = 5000 / Game::FrameMs;

// A press at the point now, LatePressMs after what stood there came or went: it lands on nothing, so it sends nothing,
// opens nothing and shows no word that a twin with no press lacks. A line for each thing that it did.
std::string LatePress(Game& game, Vec2 point, std::string_view after) {
    const ExpectedErrors errors = ExpectedErrors::Any();
    HoldEveryAnswer(game);
    RestOfTheGesture outcome(UiRoot::Instance->GetNode(), point);
    outcome.BeforeTheSecondPress(game);
    const Mark start = MarkNow(game);
    Twin withoutIt(game, [&] { return outcome.Outcome(game); });
    game.TapAtOnce(point);
    game.RunFrames(FramesAfterALatePress - FramesOfATap);
    const WithoutAPress twin = withoutIt.Finish(FramesAfterALatePress);
    const Counts sent = Beyond(Tally(SentBetween(game, start, MarkNow(game))), twin.Until(FramesAfterALatePress));
    std::string report;
    for (const std::string& line : outcome.Did(game, sent, twin.Outcome()))
        report += Format("a press {0} ms after {1} {2}\n", LatePressMs, after, line);
    for (const std::string& line : errors.Lines())
        report += "it logged: " + line + "\n";
    return report + twin.Failure();
}

// What a finger at each point would reach now, and what stands on the screen.
struct Standing {
    std::vector<const Node*> Reached;
    std::set<std::string> Stands;

    static Standing At(const std::vector<std::pair<Ref<Node>, Vec2>>& controls) {
        Standing now{{}, WhatStands()};
        for (const auto& [control, point] : controls)
            now.Reached.push_back(Pointer::HitTest(point).Get());
        return now;
    }
};

// Runs frames, up to `frames`, until a window or layer comes or goes and what a finger reaches at one of the points
// changes with it; then, LatePressMs later, a press at each point that changed, each in a child of its own. A line for
// each fault.
std::string PressesJustAfterAChange(Game& game, const std::vector<std::pair<Ref<Node>, Vec2>>& controls, int frames,
                                    std::string_view after) {
    const Standing before = Standing::At(controls);
    for (int frame = 0; frame < frames; ++frame) {
        game.RunFrames();
        const Standing now = Standing::At(controls);
        if (now.Stands == before.Stands)
            continue;
        std::vector<Vec2> changed;
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (now.Reached[i] != before.Reached[i])
                changed.push_back(controls[i].second);
        if (changed.empty())
            continue;
        game.RunFrames(LatePressMs / Game::FrameMs - 1);
        std::string report;
        for (const Vec2& point : changed)
            report += InFork([&] { return LatePress(game, point, after); });
        return report;
    }
    return "";
}

// What the sweep of an entry found wrong: a paragraph for each control at fault, which names its window and its path,
// and one for what is wrong with the entry as a whole. The entry's script has run and left the window, or none, open.
struct SweepFindings {
    std::vector<std::pair<std::string, std::string>> Controls;  // By the control's path.
    std::string Entry;
    std::vector<std::string> Pressed;  // The paths of the controls that it pressed.

    std::string Text() const {
        std::string text = Entry;
        for (const auto& [path, faults] : Controls)
            text += faults;
        return text;
    }
};

SweepFindings Sweep(Game& game, const Ref<Node>& window, std::string_view entry) {
    SweepFindings findings;
    std::vector<std::pair<Ref<Node>, Vec2>> controls = game.TouchPoints();
    std::erase_if(controls, [&](const auto& control) {
        const Ref<Button> button = control.first->template Get<Button>();
        return (button && !button->IsAvailable()) || !IsSweptWith(*control.first, window);
    });
    // An entry that leaves nothing to press sweeps nothing: it must leave a control that a finger reaches, unless
    // there is none to leave.
    if (controls.empty() &&
        std::ranges::any_of(Node::Roots(), [&](const Node* root) { return ShowsAControl(*root, window); }))
        findings.Entry += Format("The entry presses nothing: {0} shows controls, and none can be pressed.\n",
                                 window ? "its window" : "the screen");
    const WithoutAPress anyway = WithoutAPress::Measure(game, CountedFrames);
    if (!anyway.Failure().empty())
        findings.Entry += "With no press:\n" + anyway.Failure();
    Reasons reasons(entry);
    for (const auto& [control, point] : controls) {
        const std::string path = control->Path();
        findings.Pressed.push_back(path);
        const SweptControl swept(InFork([&] { return DoubleClick(game, *control, point, anyway); }));
        if (const std::string faults = swept.Faults + reasons.Check(*control, swept); !faults.empty())
            findings.Controls.emplace_back(path, WindowOf(*control) + ", " + path + ":\n" + faults);
    }
    findings.Entry += reasons.Unused();
    // A tap on its way as a pop-up or window comes or goes: by itself, and after each control's first tap.
    const std::vector<std::pair<Ref<Node>, Vec2>> everyControl = game.TouchPoints();
    findings.Entry += InFork([&] {
        HoldEveryAnswer(game);
        return PressesJustAfterAChange(game, everyControl, FramesWatchedWithNoPress,
                                       "what stood there came or went by itself,");
    });
    for (const auto& [control, point] : controls) {
        const std::string path = control->Path();
        if (const std::string fault = InFork([&, &point = point] {
                HoldEveryAnswer(game);
                game.TapAt(point);
                return PressesJustAfterAChange(game, everyControl, FramesWatchedForAChange,
                                               "this control's tap brought something up or took it away,");
            });
            !fault.empty())
            findings.Controls.emplace_back(path, WindowOf(*control) + ", " + path + ":\n" + fault);
    }
    for (const auto& [first, firstCentre] : controls)
        for (const auto& [second, secondCentre] : controls) {
            const auto points = first.Get() == second.Get() ? std::nullopt : NearestPressPoints(*first, *second);
            if (!points || UnitsBetween(points->first, points->second) > NeighbourUnits)
                continue;
            const std::string path = second->Path();
            if (const std::string fault = InFork([&, &first = first, &second = second] {
                    return QuickTapOnANeighbour(game, *first, points->first, *second, points->second);
                });
                !fault.empty())
                findings.Controls.emplace_back(path, WindowOf(*second) + ", " + path + ":\n" + fault);
        }
    return findings;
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
        const SweepFindings findings = Sweep(game, window, m_Entry.Name);
        if (!findings.Entry.empty())
            ADD_FAILURE() << findings.Entry;
        for (const auto& [path, faults] : findings.Controls)
            ADD_FAILURE() << faults;
    }

    const GalleryEntry& m_Entry;
};

// Controls made for the sweep's own test, which the game has not: each sends a text to the clipboard (a host call) in
// a way of its own. Those with a fault are each named for it.
struct ScratchPress {
    std::string Name;
    // Given the press's number in the double click, and a way to send a while later.
    std::function<void(int press, const std::function<void(f32 seconds)>& sendAfter)> Act;
    std::string Fault;  // What the sweep says of it; empty for none.
};

// A sheet in front of whatever the client is showing, with a control for each press.
Ref<Node> ScratchSheet(const std::vector<ScratchPress>& presses) {
    const Ref<Node> sheet = Node::Create("Scratch", UiRoot::Instance->GetNode());
    sheet->Add<Panel>().Depth = 9000;
    f32 x = -500;
    for (const ScratchPress& press : presses) {
        const Ref<Node> node = Node::Create(press.Name, sheet);
        node->SetPosition({x, 0, 0});
        node->Add<Widget>().SetSize({200, 100});
        x += 250;
        const auto send = [] { GameAppliction::GetInstance().PasteText("scratch"); };
        OnClick(sheet, node, "", HeldPress("the sweep's own test"),
                [sheet, act = press.Act, send, count = 0]() mutable {
                    act(++count, [&](f32 seconds) {
                        if (seconds == 0)
                            send();
                        else
                            Routines::After(sheet, seconds, send);
                    });
                });
    }
    return sheet;
}

}  // namespace

// The sweep must see what a faulty press sends, however late, and let a sound one pass.
TEST(SweepOfScratchControls, FindsEachFaultAndPassesTheSoundPresses) {
    constexpr f32 AFewFrames = 3.0f * Game::FrameMs / 1000;
    // Sends, so long after, on every press or only on the one of that number.
    const auto sends = [](f32 seconds, int onlyOnPress = 0) {
        return [=](int press, const std::function<void(f32)>& sendAfter) {
            if (onlyOnPress == 0 || press == onlyOnPress)
                sendAfter(seconds);
        };
    };
    const std::vector<ScratchPress> presses{
        {"SendsTwiceAFewFramesLate", sends(AFewFrames), "a double click sent host pasteText twice"},
        {"SendsOnTheSecondPressOnly", sends(0, 2), "the second press sent host pasteText, which the first did not"},
        {"SendsTwoSecondsAfterEachPress", sends(2), "a double click sent host pasteText twice"},
        // Sound: the second press sends nothing, whether the first sent at once or a while later.
        {"SendsOnceAtOnce", sends(0, 1), ""},
        {"SendsOnceTwoSecondsLater", sends(2, 1), ""},
    };
    Game game;
    const Ref<Node> sheet = ScratchSheet(presses);
    game.RunFrames();
    const SweepFindings findings = Sweep(game, sheet, "scratch");
    EXPECT_EQ(findings.Entry, "");
    EXPECT_EQ(findings.Pressed.size(), presses.size());
    for (const ScratchPress& press : presses) {
        const auto found = std::ranges::find_if(
            findings.Controls, [&](const auto& control) { return control.first.ends_with("/" + press.Name); });
        if (press.Fault.empty()) {
            if (found != findings.Controls.end())
                ADD_FAILURE() << found->second;
        } else if (found == findings.Controls.end()) {
            ADD_FAILURE() << "The sweep found nothing wrong with " << press.Name;
        } else {
            EXPECT_THAT(found->second, testing::HasSubstr(press.Fault));
        }
    }
}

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
