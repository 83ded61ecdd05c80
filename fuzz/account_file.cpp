// The two files of the accounts that have logged on from this device, as a damaged or foreign disk leaves them.
//
// Input: the account file behind its length in two bytes, then the settings of the automatic logon.
#include <filesystem>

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
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("morvane-fuzz-{}", getpid());
    Device::SetDataFolder(folder);
    RuntimeInfo::GlobalInit();
    return 0;
}

MORVANE_FUZZ_TARGET
