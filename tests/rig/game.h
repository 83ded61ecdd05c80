// The real client with the real assets, playing against the sandbox's rules in one process, on a stepped clock and a
// seeded random source. It acts as a player does, through hit-testing. docs/testing.md is the guide.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "tests/rig/fake_network.h"

class Game;

namespace sandbox {
class Sandbox;
}

struct GameOptions {
    // By "section.key", on top of settings.ini and tests/rig/settings.ini.
    std::vector<std::pair<std::string, std::string>> Settings;
    // Holds the client's data folder and the sandbox's file. Give one to restart on it; by default nothing is kept.
    std::filesystem::path Folder;
    // Runs when the sandbox and the data folder stand, just before the client starts.
    std::function<void(Game&)> Prepare;
    int Width = 1280;
    int Height = 720;
    // A desktop window shows the game in its largest 16:9 rectangle; a phone's screen is shaped by the game's rules.
    ScreenShape Shape = ScreenShape::Desktop;
    // Opens GL at the start rather than at the first screenshot, for what is drawn into textures on the way.
    bool Draw = false;
    // Keeps the path of every sound played, for Sounds(). A benchmark that counts allocations does without.
    bool RecordSounds = true;
    // Real loopback lines in place of the in-memory ones: the sandbox's logon server and gate listen on the ports of
    // PortBase and name those of NamedPortBase (a relay's, say) to the client. Frames then go no faster than the real
    // clock, so that the timers at both ends agree with what happens on the wire. The web stays in memory.
    struct Lines {
        u16 PortBase = 0;
        u16 NamedPortBase = 0;
    };
    std::optional<Lines> RealLines;
};

// The window's events between two frames, handed to the game in their order before the next frame runs, as the main
// loop hands over what the window has gathered. A slow frame gathers many: a tap, the keys typed after it, a tap on
// Send.
class EventBatch {
public:
    // A press and its release at one point.
    EventBatch& Tap(Vec2 point);
    // Each character is an event of its own, as the keyboard gives them, and none while the window makes no text.
    EventBatch& Type(std::string_view text);
    EventBatch& Press(Key key);

private:
    friend class Game;

    std::vector<std::function<void()>> m_Feeds;
    std::vector<Vec2> m_TapPoints;
};

// A path here is the end of a node's full path ("MiddleButtons/Tourist"), and means the first such node that is shown.
// Whatever cannot be done throws, which fails the test with the cause. Only one Game can start in a process.
class Game {
public:
    static constexpr int FrameMs = 20;
    static constexpr int DoubleTapGapMs = 80;
    // In simulated seconds.
    static constexpr f32 DefaultPatience = 30;

    explicit Game(GameOptions options = {});
    ~Game();

    // Letting time pass.

    void RunFrames(int count = 1);
    void RunFor(f32 seconds);
    void RunUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                  f32 patience = DefaultPatience);
    Ref<Node> RunUntilShown(std::string_view path);
    // These take a window's resource path.
    Ref<Node> RunUntilOpen(std::string_view windowPath);
    void RunUntilClosed(std::string_view windowPath);

    // Acting. With a node, each first waits until a finger could reach it. Points are screen pixels from the bottom
    // left. Each press first gives a player's pause where something has just come up or gone at its point, as a
    // player looks before pressing what has just appeared (Pointer::SettledAtMs), unless it says that it presses at
    // once.

    void Tap(std::string_view path);
    void Tap(const Ref<Node>& node);
    void TapAt(Vec2 point);
    // With no pause, whatever has just come or gone there: for the tests of where a press lands.
    void TapAtOnce(Vec2 point);
    // A double click as a mouse gives it: press, a frame, release, and a second press DoubleTapGapMs after the
    // release, at the same point and at once, through the hit-testing of that moment. The last runs
    // `beforeTheSecond`, if any, just before the second press, with no time passing: to tell what the first press did
    // from what the second did.
    void DoubleTap(std::string_view path);
    void DoubleTap(const Ref<Node>& node);
    void DoubleTapAt(Vec2 point, const std::function<void()>& beforeTheSecond = {});
    // One settling time, Pointer::SettleMs: what a player gives a window that has just come up before pressing in it.
    void Pause();
    void Drag(std::string_view path, Vec2 pixels);
    void Scroll(std::string_view path, f32 notches);
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp();
    // Taps a text field and replaces what it holds.
    void Type(std::string_view path, std::string_view text);
    void Press(Key key);
    // Feeds the batch and runs one frame. The game takes a batch over as many frames as it needs, so run more.
    void Feed(const EventBatch& batch);
    // A point at which a finger reaches the node, once one could: for a batch of events.
    Vec2 Reach(std::string_view path);
    // Taps a shown label with exactly this text, or the button that holds it, as a player taps "OK". False when none
    // can be reached now; no time passes then.
    bool TryTapText(std::string_view text);

    // Looking. None of these lets time pass.

    Ref<Node> Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    // Each shown control that a finger could press now, with the point that reaches it.
    std::vector<std::pair<Ref<Node>, Vec2>> TouchPoints() const;
    bool IsOpen(std::string_view windowPath) const { return static_cast<bool>(OpenWindow(windowPath)); }
    // Of the text field or label there, or else of the first label shown inside; without colour markup.
    std::string Text(std::string_view path) const;
    // Of all labels that are shown.
    std::vector<std::string> Texts() const;
    bool ShowsText(std::string_view part) const;
    // The resource paths of the sounds played so far.
    std::vector<std::string>& Sounds() { return m_Sounds; }
    // Of the game's screen.
    Image Screenshot();
    void Screenshot(const std::filesystem::path& png);
    // Of the whole window, with the bands that the screen leaves black.
    Image WindowShot();

    // Behind the scenes. Include "sandbox/sandbox.h" to use the first.

    sandbox::Sandbox& Server();
    SteppedClock& Time();
    FakeNetwork& Net();
    // While held, the web's requests wait on the way, as over a late line, and go on in order once it lets go.
    void HoldWeb(bool held);

private:
    struct World;

    Ref<Node> OpenWindow(std::string_view windowPath) const;
    // Runs frames until a press at each point would land on what stands there.
    void AwaitSettled(const std::vector<Vec2>& points);
    void PressAtOnce(Vec2 point);
    Vec2 Reach(const Ref<Node>& node);
    Vec2 ReachAny(const std::function<std::vector<Node*>()>& candidates, std::string_view what);
    bool TryRunUntil(const std::function<bool()>& condition, f32 patience);
    void OpenDisplay();
    void CarryLinesUntilRealTimeCatchesUp();
    [[noreturn]] void Fail(const std::string& cause) const;

    GameOptions m_Options;
    std::vector<std::string> m_Sounds;
    std::unique_ptr<World> m_World;
};

// Runs a piece of a test in a process of its own, and fails the test if that fails. This is how the client restarts:
// play the earlier runs here, on one GameOptions::Folder, before this process starts its own Game.
void InChildProcess(const std::function<void()>& body);
