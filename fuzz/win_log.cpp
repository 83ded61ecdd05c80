// The slot game's win log as a damaged or foreign disk leaves it. Whatever reads back must write and read back the
// same.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "minigames/slot/win_log_file.h"

namespace {

void FuzzOne(ByteView bytes) {
    const std::vector<SHZ_RecordType> records = WinLogFile::Decode(bytes);
    if (WinLogFile::Decode(WinLogFile::Encode(records)) != records)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
