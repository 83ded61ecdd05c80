// Builds the path file from the description in assets/sea/; docs/sea.md explains that description.
#pragma once

#include <filesystem>
#include <string>

#include "sea/path_file.h"

namespace paths {

struct GeneratedSea {
    PathFile File;
    std::string SingleOutFish;  // The document that says which groups swim behind the logon screen.
};

// Throws baker::SourceError for a faulty description.
GeneratedSea Generate(const std::filesystem::path& folder);

}  // namespace paths
