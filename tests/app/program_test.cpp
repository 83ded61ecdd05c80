// The real program, as far as it gets without a display.

#include <cstdio>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files.h"
#include "engine/os/device.h"
#include "tests/support/temp_dir.h"

using testing::HasSubstr;

namespace {

// A launch's exit code, and its standard output and standard error merged into one text in the
// order they were written.
struct Outcome {
    int Status = 0;
    std::string Output;
};

// The cd comes first, so relative names in the arguments, and the output file itself, resolve
// inside the folder.
Outcome Launch(const TempDir& folder, const std::string& arguments) {
    // Both XDG variables point at the folder, which keeps a run's files away from the user's own.
    // A run that exceeds 60 seconds is ended by timeout, whose own exit code, 124, then becomes
    // the Status.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD\" "
        "XDG_RUNTIME_DIR=\"$PWD\" "
        "timeout 60 '{}/bin/morvane' {} > output 2>&1",
        folder.Path().string(), Device::InstallFolder().string(), arguments);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadTextFile(folder / "output").value_or("")};
}

}  // namespace

TEST(Program, AnswersHelpAndVersion) {
    const TempDir folder;
    const Outcome help = Launch(folder, "--help");
    EXPECT_EQ(help.Status, 0);
    // The help names the data folder, which follows the XDG_DATA_HOME that Launch sets.
    EXPECT_THAT(help.Output, HasSubstr((folder / "morvane").string()));
    EXPECT_THAT(Launch(folder, "--version").Output, testing::MatchesRegex("Morvane [0-9.]+\n"));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempDir folder;
    WriteFileAtomic(folder / "bad.ini", std::string("[sound]\nenabled = loud\n"));
    // Arguments, then what the output must contain. The offending value in bad.ini stands on its
    // second line, hence "bad.ini:2"; a folder beneath bad.ini cannot be made because that is a
    // plain file. The empty arguments have nothing wrong in them, so that run gets as far as
    // looking for a display.
    const std::pair<const char*, const char*> cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--size 0x720", "window.size cannot be \"0x720\""},
        {"--set sound", "SECTION.KEY=VALUE"},
        {"--settings none.ini", "none.ini: the settings file cannot be read"},
        {"--settings bad.ini", "bad.ini:2: sound.enabled cannot be \"loud\""},
        {"--data-dir bad.ini/data", "cannot be made"},
        {"", "there is no display"},
    };
    for (const auto& [arguments, cause] : cases) {
        const Outcome outcome = Launch(folder, arguments);
        EXPECT_NE(outcome.Status, 0) << arguments;
        EXPECT_THAT(outcome.Output, HasSubstr(cause));
        // Exactly one newline: a second message or a usage text after the cause would fail here.
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << outcome.Output;
    }
}
