#pragma once

// All the pictures of a sheet side by side with their names, for an artist to look at.

#include <filesystem>

#include "tools/baker/pictures/image.h"

namespace baker {

Image DrawContactSheet(const std::filesystem::path& artFolder, const std::filesystem::path& sheet);

}  // namespace baker
