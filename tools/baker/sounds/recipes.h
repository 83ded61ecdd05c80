#pragma once

// Reads the recipes of a folder and plans a WAV file for each sound and tune.

#include <filesystem>
#include <vector>

#include "tools/baker/oven.h"

namespace baker {

std::vector<Job> PlanSounds(const std::filesystem::path& folder);

}  // namespace baker
