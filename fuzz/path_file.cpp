// The path file, as it is read from the assets or from a download. What reads must write and read again.
#include "sea/path_file.h"

#include <cstdlib>

#include "fuzz/fuzz_input.h"

namespace {

void FuzzOne(ByteView bytes) {
    const auto file = ReadPathFile(bytes);
    if (!file)
        return;
    for (std::size_t i = 0; i < file->m_PathInterpList.size() + 1; ++i) {
        file->GetPath(i, i % 2 == 1);
        file->GetPathGroup(i, i % 2 == 0);
    }
    if (!ReadPathFile(WritePathFile(*file)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
