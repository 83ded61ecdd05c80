// morvane-bake: turns the sources under assets/ into the files that the game loads.

#include <cstdio>

#include "tools/baker/pictures/contact_sheet.h"
#include "tools/baker/plan.h"

namespace {

constexpr const char* Usage =
    "usage: morvane-bake bake SOURCE_FOLDER BAKED_FOLDER\n"
    "       morvane-bake contact-sheet ART_FOLDER SHEET.svg OUT.png\n";

// Hashes the bytes of the running executable, which Linux offers under this path. Bake mixes the
// result into each fingerprint, so a rebuilt tool whose bytes differ finds every file due.
std::string OwnVersion() {
    return std::to_string(std::hash<std::string>{}(baker::ReadFile("/proc/self/exe")));
}

}  // namespace

// The try block spans the whole function, so a failed bake or sheet ends with its message on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "bake") {
        // Zero files written is a success that prints nothing.
        if (const int written = baker::Bake(baker::PlanAssets(args[1]), args[2], OwnVersion()))
            std::printf("Baked %d files\n", written);
    } else if (args.size() == 4 && args[0] == "contact-sheet") {
        baker::WriteFile(args[3], baker::DrawContactSheet(args[1], args[2]).ToPng());
    } else {
        std::fputs(Usage, stderr);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
