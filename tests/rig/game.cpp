// Starting, stopping and stepping. The player's hands and eyes are in game_player.cpp.

#include "tests/rig/game.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/client.h"
#include "app/program.h"
#include "base/files.h"
#include "engine/audio/sound.h"
#include "engine/engine.h"
#include "engine/net/local_http.h"
#include "engine/os/device.h"
#include "engine/os/display.h"
#include "engine/os/settings.h"
#include "engine/render/renderer.h"
#include "net/net_services.h"
#include "net/transport/socket.h"
#include "sandbox/features/guide_steps.h"
#include "sandbox/server/line_server.h"
#include "sandbox/testing/memory_client.h"
#include "tests/support/temp_dir.h"

namespace {

bool gameWasStarted = false;

sandbox::Options SandboxOptions(const GameOptions& game) {
    sandbox::Options options{.dataFile = game.Folder.empty() ? game.Folder : game.Folder / "sandbox.json"};
    if (game.RealLines) {
        options.portBase = game.RealLines->PortBase;
        options.namedPortBase = game.RealLines->NamedPortBase;
    }
    return options;
}

// A test can make the sandbox unreachable, which fails at once, or mute one answer, which times out.
std::optional<HttpResponse> Ask(sandbox::Sandbox& server, const HttpQuery& query) {
    sandbox::HttpReply reply = server.OnHttp({query.Method == "POST" ? "POST" : "GET", query.Url, query.Body});
    if (reply.status != 0)
        return HttpResponse{.Status = reply.status, .Body = std::move(reply.body)};
    if (server.Tap().unreachable)
        return HttpResponse{.Error = "Couldn't connect to server"};
    return std::nullopt;
}

void LoadSettings(const GameOptions& options) {
    SettingsFile::Load(SettingsFile::ShippedPath());
    SettingsFile::Load(RIG_SETTINGS);
    for (const auto& [name, value] : options.Settings)
        SettingsFile::Set(name, value);
}

}  // namespace

// All that stands in for the outside, in place for as long as it lives.
struct Game::World {
    explicit World(const GameOptions& options) : Server(SandboxOptions(options), Time) {
        Device::SetDataFolder((options.Folder.empty() ? Scratch.Path() : options.Folder) / "data");
        Clock::Install(&Time);
        // A job that waits on a real socket must not hold up the frames that carry the sandbox's end of it.
        Jobs::SetMode(options.RealLines ? Jobs::Mode::Free : Jobs::Mode::Stepped);
        Http::SetBackend(&Web);
        Network::SetBackend(&Net);
        if (options.RealLines) {
            Lines = std::make_unique<sandbox::LineServer>(Server);
            RealStartMs = RealTickMs();
        } else {
            NetServices::Instance().ClientFactory = [this](bool tcp, INetHandler& handler) {
                return std::make_shared<sandbox::MemoryClient>(Server, tcp, handler);
            };
        }
        // The new player's guide would cover every other test; its own tests turn it back on in Prepare.
        Server.Get<sandbox::GuideSteps>().LeadsNewcomers = false;
    }

    ~World() {
        StopClient();
        Lines.reset();
        Network::SetBackend(nullptr);
        Http::SetBackend(nullptr);
        Clock::Install(nullptr);
    }

    TempDir Scratch;
    SteppedClock Time;
    sandbox::Sandbox Server;
    LocalHttp Web{[this](const HttpQuery& query) { return Ask(Server, query); }};
    FakeNetwork Net;
    Lifetime Listening;
    std::unique_ptr<sandbox::LineServer> Lines;
    u32 RealStartMs = 0;
};

Game::Game(GameOptions options) : m_Options(std::move(options)) {
    if (std::exchange(gameWasStarted, true))
        throw std::logic_error("Only one Game can start in a process: run these tests through ctest, or one at a time");
    LoadSettings(m_Options);
    m_World = std::make_unique<World>(m_Options);
    if (m_Options.RecordSounds)
        SoundSource::Played.Add(m_World->Listening,
                                [this](const SoundClip& clip, f32) { m_Sounds.push_back(clip.Path()); });
    Display::SetWindowSize(m_Options.Width, m_Options.Height);
    Display::SetShape(m_Options.Shape);
    if (m_Options.Draw)
        OpenDisplay();
    if (m_Options.Prepare)
        m_Options.Prepare(*this);
    StartClient();
    RunFrames();
}

Game::~Game() = default;

void Game::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Time().Advance(FrameMs);
        Server().Tick();
        Jobs::RunStepped();
        Engine::Step();
        // As the game's own loop does: drawn frames that are never presented pile up in the driver.
        if (Display::IsDrawing()) {
            Display::Present();
            Renderer::Finish();
        }
        if (m_World->Lines)
            CarryLinesUntilRealTimeCatchesUp();
    }
}

// The sandbox's sockets want a pass about once a millisecond; the frame waits here until the real clock has caught up.
// A slow frame leaves simulated time behind the real one, which only makes the wire look quicker.
void Game::CarryLinesUntilRealTimeCatchesUp() {
    const u32 due = m_World->RealStartMs + static_cast<u32>(Time().TickMs());
    do {
        m_World->Lines->Pass(RealTickMs());
    } while (static_cast<i32>(due - RealTickMs()) > 0 && PauseUnlessStopped(1, {}));
}

void Game::RunFor(f32 seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 1000 / FrameMs)));
}

bool Game::TryRunUntil(const std::function<bool()>& condition, f32 patience) {
    for (int waitedMs = 0; !condition(); waitedMs += FrameMs) {
        if (static_cast<f32>(waitedMs) >= patience * 1000)
            return false;
        RunFrames();
    }
    return true;
}

void Game::RunUntil(const std::function<bool()>& condition, std::string_view what, f32 patience) {
    if (!TryRunUntil(condition, patience))
        Fail(fmt::format("Waited {} s in vain for {}", patience, what));
}

// Frames are still not drawn: only screenshots are.
void Game::OpenDisplay() {
    if (!Display::IsOpen())
        Display::Open({.Title = "Morvane",
                       .Shape = m_Options.Shape,
                       .Width = m_Options.Width,
                       .Height = m_Options.Height,
                       .Offscreen = true});
    Display::SetDrawing(false);
}

Image Game::Screenshot() {
    OpenDisplay();
    return Renderer::Screenshot();
}

void Game::Screenshot(const std::filesystem::path& png) {
    WriteFileAtomic(png, Screenshot().EncodePng());
}

Image Game::WindowShot() {
    const Image screen = Screenshot();
    const PixelArea area = Display::Screen();
    const PixelArea window = Display::WholeWindow();
    Image whole(window.Width, window.Height, Color::Black);
    const int top = window.Height - area.Y - area.Height;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            whole.SetPixel(area.X + x, top + y, screen.Pixel(x, y));
    return whole;
}

sandbox::Sandbox& Game::Server() {
    return m_World->Server;
}

SteppedClock& Game::Time() {
    return m_World->Time;
}

FakeNetwork& Game::Net() {
    return m_World->Net;
}

void Game::HoldWeb(bool held) {
    m_World->Web.Hold(held);
}

void InChildProcess(const std::function<void()>& body) {
    if (gameWasStarted)
        throw std::logic_error("A child process would inherit the Game that has already started");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(body());
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("The child process failed");
}
