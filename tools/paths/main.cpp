// morvane-paths: turns the description in assets/sea/ into the path file, or into a picture of it.

#include <cstdio>

#include "tools/baker/source.h"
#include "tools/paths/generator.h"
#include "tools/paths/plot.h"

namespace {

constexpr const char* Usage =
    "usage: morvane-paths bake SEA_FOLDER BAKED_FOLDER\n"
    "       morvane-paths plot SEA_FOLDER OUT.svg\n";

}  // namespace

// The handler around the whole body turns any standard exception into a message and exit code 1;
// wrong arguments give 2, and success gives 0.
int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "bake") {
        // The whole description is read and checked before anything is written, so a faulty one
        // leaves earlier output untouched.
        const paths::GeneratedSea sea = paths::Generate(args[1]);
        const auto folder = std::filesystem::path(args[2]) / "PathRes";
        baker::WriteFile(folder / "NewFishData.bytes", AsText(WritePathFile(sea.File)));
        baker::WriteFile(folder / "SingleOutFish.xml", sea.SingleOutFish);
    } else if (args.size() == 3 && args[0] == "plot") {
        // Plotting uses only the path file and ignores the logon document.
        baker::WriteFile(args[2], paths::Plot(paths::Generate(args[1]).File));
    } else {
        std::fputs(Usage, stderr);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
