/*
 * Builds the client's paths under two roots, the writable folder and the installed one, and reads,
 * writes and deletes small files under the first. The file functions take a bare name and get the
 * full path from the path functions, so where a kind of file lies is decided in one place.
 * GlobalInit makes the data and chat folders that those paths point into.
 */
#include "core/runtime_info.h"

#include <algorithm>

#include "base/log.h"
#include "core/resolution.h"
#include "engine/os/device.h"

namespace RuntimeInfo {
namespace {

// Folds a failed read and a file of zero bytes into one nullopt, so bytes that do come back are
// never empty.
std::optional<Bytes> ReadUnlessEmpty(const std::string& path) {
    auto bytes = ReadFile(path);
    return bytes && !bytes->empty() ? bytes : std::nullopt;
}

// Both pack paths use this name, so the writable and the installed copy of a group differ only in
// their folder.
std::string PackName(ResType group) {
    return fmt::format("{}_{}.dat", GetPlatformString(), NameOf(group));
}

}  // namespace

// A folder that cannot be made is logged and the loop goes on, so one failure does not keep the
// others from being tried.
void GlobalInit() {
    for (const char* folder : {"/data", "/images", "/chat"}) {
        if (!MakeFolders(GetLocalDirectory() + folder))
            LogError("cannot make the folder {}{}", GetLocalDirectory(), folder);
    }
}

std::string GetLocalDirectory() {
    return Device::DataFolder();
}

// The link leads to the running program. The first parent step drops its file name and the second
// its folder, so /opt/game/bin/client gives /opt/game/baked.
std::string GetDataDir() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "baked";
}

std::string GetLocalPath(std::string_view name) {
    return fmt::format("{}/data/{}", GetLocalDirectory(), name);
}

std::string GetLocalChatPath(std::string_view name) {
    return fmt::format("{}/chat/{}", GetLocalDirectory(), name);
}

std::string GetLogFilePath() {
    return GetLocalPath("log.txt");
}

std::string GetAssetDirectory() {
    return GetLocalDirectory() + "/StreamingAssets/";
}

std::string GetResPersistentPath(ResType group) {
    return GetLocalPath(PackName(group));
}

std::string GetResStreamingPath(ResType group) {
    return GetDataDir() + "/" + PackName(group);
}

bool SaveLocalFile(std::string_view name, ByteView bytes, FileAccess access) {
    return WriteFileAtomic(GetLocalPath(name), bytes, access);
}

std::optional<Bytes> GetLocalFile(std::string_view name) {
    return ReadUnlessEmpty(GetLocalPath(name));
}

void DeleteLocalFile(std::string_view name) {
    RemoveFile(GetLocalPath(name));
}

// Lists plain files only and does not go down into subfolders. A folder that cannot be opened
// gives an empty list, and the order is whatever the file system returns.
std::vector<std::string> GetLocalFiles() {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetLocalPath(""), error)) {
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    return files;
}

// Chat is always written for the owner alone, where SaveLocalFile leaves the access to its caller.
bool SaveLocalChatFile(std::string_view name, ByteView bytes) {
    return WriteFileAtomic(GetLocalChatPath(name), bytes, FileAccess::OwnerOnly);
}

std::optional<Bytes> GetLocalChatFile(std::string_view name) {
    return ReadUnlessEmpty(GetLocalChatPath(name));
}

void DeleteLocalChatFile(std::string_view name) {
    RemoveFile(GetLocalChatPath(name));
}

// The order of the ids matters: user 5 talking to 9 gets localchatlog_5_9, while 9 talking to 5
// gets localchatlog_9_5, so two accounts on one device keep separate logs.
std::string GetChatLogFileName(u32 ownUserId, u32 otherUserId) {
    return fmt::format("localchatlog_{0}_{1}", ownUserId, otherUserId);
}

std::string_view GetExt(FishPlatformType platform) {
    switch (platform) {
        case FishPlatformType::Android:
            return ".apk";
        case FishPlatformType::IOS:
            return ".ipa";
        case FishPlatformType::OSX:
            return ".pkg";
        // Takes Windows and also any number that is not in the enum.
        default:
            return ".exe";
    }
}

std::string_view GetResolutionLvl() {
    return Resolution::IsHD() ? "HD" : "SD";
}

// With the address A, the folder B and an HD screen this gives A/B/Android_HD_VersionTest.xml.
std::string GetFTPVersionURL(std::string_view resourceAddress, std::string_view versionFolder) {
    return fmt::format("{0}/{1}/{2}_{3}_Version{4}.xml", resourceAddress, versionFolder, GetPlatformString(),
                       GetResolutionLvl(), "Test");
}

}  // namespace RuntimeInfo
