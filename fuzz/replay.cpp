// Feeds files to a fuzz target as libFuzzer would, without libFuzzer: the ordinary build's tests replay the cases kept
// in fuzz/cases/ through the same target, under its sanitizers. A fault ends the program with the sanitizer's report.
//
//     fuzz_replay_TARGET FOLDER...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size);
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> cases;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                cases.push_back(entry.path());
        }
    }
    std::ranges::sort(cases);
    for (const std::filesystem::path& file : cases) {
        const std::optional<Bytes> bytes = ReadFile(file);
        if (!bytes) {
            std::fprintf(stderr, "%s cannot be read\n", file.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
    std::printf("replayed %zu cases\n", cases.size());
    return cases.empty() ? 1 : 0;
}
