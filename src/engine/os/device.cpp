/*
 * Keeps the game's settings for the machine in file-level variables, and asks the environment,
 * /proc and SDL for the rest. SetDataFolder has to succeed before DataFolder may be called.
 * Vibrate and BatteryLevel turn to SDL only while its video runs.
 */
#include "engine/os/device.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

#include "base/files.h"

namespace fs = std::filesystem;

namespace {

fs::path dataFolder;
int targetFrameRate = 60;
bool keptAwake = false;
u32 vibrationCount = 0;

// Unset, empty and relative values all give an empty path.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

SDL_GameController* FirstController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        // An open controller is looked up by its instance and used again, since each further
        // SDL_GameControllerOpen would add a reference that needs its own close.
        SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        return open ? open : SDL_GameControllerOpen(i);
    }
    return nullptr;
}

}  // namespace

const fs::path& Device::DataFolder() {
    // Falling back on the default would let a careless test write into the developer's own game.
    if (dataFolder.empty())
        throw std::logic_error("the data folder has not been set");
    return dataFolder;
}

void Device::SetDataFolder(const fs::path& folder) {
    // Made before it is stored, so a failure leaves the earlier folder in force.
    if (!MakeFolders(folder))
        throw std::runtime_error("the data folder " + folder.string() + " cannot be made");
    // Absolute, so that a later change of working directory does not move it.
    dataFolder = fs::absolute(folder);
}

fs::path Device::DefaultDataFolder() {
    const fs::path dataHome = AbsolutePathIn("XDG_DATA_HOME");
    return (dataHome.empty() ? AbsolutePathIn("HOME") / ".local/share" : dataHome) / "morvane";
}

fs::path Device::InstallFolder() {
    // A program at /opt/game/bin/game gives /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

int Device::TargetFrameRate() {
    return targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    targetFrameRate = std::max(framesPerSecond, 1);
}

bool Device::IsKeptAwake() {
    return keptAwake;
}

void Device::KeepAwake(bool awake) {
    keptAwake = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Device::Vibrate() {
    constexpr Uint16 Strength = 0x8000;
    constexpr Uint32 DurationMs = 60;
    ++vibrationCount;
    if (SDL_GameController* controller = SDL_WasInit(SDL_INIT_VIDEO) ? FirstController() : nullptr)
        SDL_GameControllerRumble(controller, Strength, Strength, DurationMs);
}

u32 Device::VibrationCount() {
    return vibrationCount;
}

f32 Device::BatteryLevel() {
    // Stays or becomes -1 when the charge is unknown, which is reported as full.
    int percent = -1;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? 1 : static_cast<f32>(percent) / 100;
}
