#pragma once

#include <filesystem>

#include "base/types.h"

// Facts about the machine, and what the game may ask of it.
class Device {
public:
    // The folder for everything that the game writes. It exists once it has been set; asking before that throws.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/morvane, or ~/.local/share/morvane.
    static std::filesystem::path DefaultDataFolder();

    // Where the baked assets and the shipped settings are: the folder above that of the program.
    static std::filesystem::path InstallFolder();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsKeptAwake();
    static void KeepAwake(bool awake);

    // A short rumble of the game controller, if there is one.
    static void Vibrate();
    static u32 VibrationCount();

    // From 0 to 1; 1 with no battery, and with no window.
    static f32 BatteryLevel();
};
