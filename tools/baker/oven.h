#pragma once

// The incremental part of the asset build. Every baked file is described by a job; the oven remembers what each file
// was last made from and runs, on all cores, only the jobs whose ingredients have changed.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/baker/source.h"

namespace baker {

struct Job {
    std::string output;       // Relative to the baked folder.
    Location origin;          // Blamed when the job fails.
    std::string ingredients;  // Everything that the content depends on.
    std::function<std::string()> make;
};

// A job whose content is already known.
Job TextJob(std::string output, Location origin, std::string content);

// Brings `folder` up to date, removes what earlier bakes made and no job makes any more, and returns how many files it
// wrote. A new `toolVersion` remakes everything. Throws with one line for each job that failed.
int Bake(const std::vector<Job>& jobs, const std::filesystem::path& folder, const std::string& toolVersion);

}  // namespace baker
