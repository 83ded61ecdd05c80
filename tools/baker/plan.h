#pragma once

// What is made from a folder of asset sources. docs/assets.md describes the sources and the baked formats.

#include <filesystem>
#include <vector>

#include "tools/baker/oven.h"

namespace baker {

// Reads and checks all the sources; the slow work of drawing and synthesising is left to the jobs.
std::vector<Job> PlanAssets(const std::filesystem::path& sources);

}  // namespace baker
