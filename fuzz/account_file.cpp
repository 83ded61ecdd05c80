// The two files of the accounts that have logged on from this device, as a damaged or foreign disk leaves them.
//
// Input: the account file behind its length in two bytes, then the settings of the automatic logon.
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "core/runtime_info.h"
#include "engine/os/device.h"
#include "fuzz/fuzz_input.h"
#include "platform/accounts/account_data.h"

namespace {

void FuzzOne(ByteView bytes) {
    FuzzInput input(bytes);
    RuntimeInfo::SaveLocalFile(RuntimeInfo::GetAccountFileName(), input.Counted());
    RuntimeInfo::SaveLocalFile(RuntimeInfo::GetLoginConfig(), input.Rest());
    AccountData accounts;
    accounts.LoadAccountData();
    accounts.ReadAutoLogin();
    accounts.GetAccount(accounts.AccountInfo()->UID);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    // Memory, where there is a folder of it: the files are written for every input.
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const auto folder = base / fmt::format("morvane-fuzz-{}", getpid());
    Device::SetDataFolder(folder);
    std::atexit([] { std::filesystem::remove_all(Device::DataFolder()); });
    RuntimeInfo::GlobalInit();
    return 0;
}

MORVANE_FUZZ_TARGET
