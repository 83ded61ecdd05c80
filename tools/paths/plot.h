// A picture of the sea's description, for whoever edits it.
#pragma once

#include <string>

#include "sea/path_file.h"

namespace paths {

// An SVG with a small view for each fish group: its paths, and its fish at their true size half-way along the first.
std::string Plot(const PathFile& file);

}  // namespace paths
