#pragma once

// Turns sheets into atlas pages, stand-alone textures and their index, Pictures.xml.

#include <filesystem>
#include <vector>

#include "tools/baker/oven.h"

namespace baker {

std::vector<Job> PlanPictures(const std::filesystem::path& artFolder);

}  // namespace baker
