/*
 * Takes the program from its command line to its exit status. RunProgram parses the arguments and
 * calls Play, which loads the settings, opens log, window and sound, and stays in the main loop. A
 * std::exception on the way becomes a status, and the closing steps run afterwards even if Play
 * was never reached.
 */
#include "app/program.h"

#include <CLI/CLI.hpp>

#include "app/client.h"
#include "base/log.h"
#include "base/singleton.h"
#include "engine/audio/sound_device.h"
#include "engine/engine.h"
#include "engine/os/device.h"
#include "engine/os/display.h"
#include "engine/os/main_loop.h"
#include "engine/os/preferences.h"
#include "engine/os/settings.h"

namespace {

constexpr int CannotStartStatus = 1;
constexpr int BadArgumentsStatus = 2;

struct WindowSize {
    int Width = 1280;
    int Height = 720;
};

// "1280x720"
bool ParseValue(std::string_view text, WindowSize& size) {
    constexpr int LargestSide = 16384;
    const std::vector<std::string> sides = Split(text, 'x');
    // "1280x720x1" splits into three sides and is refused.
    if (sides.size() != 2)
        return false;
    // A side that does not parse counts as 0 and is left to the range check. The result is written
    // even when false is returned, so a caller must not use it then.
    size = {Parse<int>(sides[0]).value_or(0), Parse<int>(sides[1]).value_or(0)};
    return size.Width >= Display::MinWidth && size.Height >= Display::MinHeight &&
           std::max(size.Width, size.Height) <= LargestSide;
}

const Setting<WindowSize> OpeningSize("window.size");
const Setting<bool> SoundEnabled("sound.enabled", true);

struct Arguments {
    std::string Settings = SettingsFile::ShippedPath();
    std::vector<std::string> Overrides;
    std::string DataFolder = Device::DefaultDataFolder();
    // Stays empty without --size, which leaves the size from the settings in force.
    std::optional<std::string> Size;
    bool FullScreen = false;
};

// The options write into the arguments by reference, so these have to outlive the parse.
void Describe(CLI::App& app, Arguments& arguments) {
    app.set_version_flag("--version", "Morvane " MORVANE_VERSION);
    app.add_option("--settings", arguments.Settings, "The settings file")->type_name("FILE")->capture_default_str();
    app.add_option("--set", arguments.Overrides, "Changes one setting for this run")->type_name("SECTION.KEY=VALUE");
    app.add_option("--data-dir", arguments.DataFolder, "Where accounts, preferences and the error log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--size", arguments.Size, "The size of the window, such as 1920x1080")->type_name("WxH");
    app.add_flag("--fullscreen", arguments.FullScreen, "Fills the screen");
}

void LoadSettings(const Arguments& arguments) {
    // The file comes first, then each --set in turn, then --size, so the command line overrides
    // the file and --size overrides a --set of window.size.
    SettingsFile::Load(arguments.Settings);
    for (const std::string& assignment : arguments.Overrides) {
        // Only the first equals sign divides, so "a.b=c=d" sets a.b to "c=d".
        const size_t equals = assignment.find('=');
        if (equals == assignment.npos)
            throw std::runtime_error("--set takes SECTION.KEY=VALUE, not \"" + assignment + "\"");
        SettingsFile::Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    if (arguments.Size)
        SettingsFile::Set("window.size", *arguments.Size);
}

void Play(const Arguments& arguments) {
    // Settings come first because the window size and sound switch are read below. The data folder
    // is set before the log is opened, since the log's path is taken from it.
    LoadSettings(arguments);
    Device::SetDataFolder(arguments.DataFolder);
    ErrorLog::OpenFile(Device::DataFolder() / "errors.log");
    Display::Open({.Title = "Morvane",
                   .Width = OpeningSize.Get().Width,
                   .Height = OpeningSize.Get().Height,
                   .AllowFullScreen = arguments.FullScreen});
    if (SoundEnabled.Get())
        SoundDevice::Open();
    StartClient();
    RunMainLoop();
}

int Complain(const std::exception& error, int status) {
    fmt::print(stderr, "morvane: {}\n", error.what());
    return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    Arguments arguments;
    CLI::App app("Morvane, a fish-shooting arcade game for up to four players.", "morvane");
    Describe(app, arguments);
    int status = 0;
    try {
        // Throws for --help and --version too. CLI::Success derives from CLI::ParseError, and that
        // from std::exception, so the handlers must stay in this order or a request for help would
        // count as a bad argument.
        app.parse(argc, argv);
        Play(arguments);
    } catch (const CLI::Success& answered) {
        // Prints the help or version text and gives the status for it.
        status = app.exit(answered);
    } catch (const CLI::ParseError& error) {
        status = Complain(error, BadArgumentsStatus);
    } catch (const std::exception& error) {
        status = Complain(error, CannotStartStatus);
    }
    // Reached after every handler above, with the window still open while the engine shuts down.
    StopClient();
    Display::Close();
    return status;
}

// Components and jobs use the managers to the last, so the managers go after them.
void StopClient() {
    Engine::Shutdown();
    DestroySingletons();
    Preferences::Close();
}
