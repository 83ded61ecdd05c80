// The client's folders and the small files that it keeps on the device, read and written whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "core/resources/res_type.h"

enum class FishPlatformType : u8 { Android = 1, IOS = 2, OSX = 3, Windows = 4 };

namespace RuntimeInfo {

// Makes the folders that are missing.
void GlobalInit();

// The writable folder, and the read-only one that was installed with the program.
std::string GetLocalDirectory();
std::string GetDataDir();

std::string GetLocalPath(std::string_view name);
std::string GetLocalChatPath(std::string_view name);
std::string GetLogFilePath();
std::string GetAssetDirectory();
std::string GetResPersistentPath(ResType group);
std::string GetResStreamingPath(ResType group);

// A failed save leaves the old file whole. An empty file reads as a missing one.
bool SaveLocalFile(std::string_view name, ByteView bytes, FileAccess access = FileAccess::Default);
std::optional<Bytes> GetLocalFile(std::string_view name);
void DeleteLocalFile(std::string_view name);
// The full paths of the files that the three above work on.
std::vector<std::string> GetLocalFiles();

// The file holds exactly these bytes afterwards, whatever it held before.
bool SaveLocalChatFile(std::string_view name, ByteView bytes);
std::optional<Bytes> GetLocalChatFile(std::string_view name);
void DeleteLocalChatFile(std::string_view name);

// clang-format off
constexpr std::string_view GetAccountFileName() { return "localdata.dat"; }
constexpr std::string_view GetLoginConfig() { return "loginconfig.dat"; }
constexpr std::string_view GetAccessTokenInformation() { return "AccessToken.dat"; }
constexpr std::string_view GetVersionFileName() { return "localnewver.dat"; }
constexpr std::string_view GetSceneMathcGideFileName() { return "localscenematchguide.dat"; }

// Reserved names, which nothing writes at present.
constexpr std::string_view GetAudioFileName() { return "localaudio.dat"; }
constexpr std::string_view GameShareMaxWin() { return "gamesharemaxwin.dat"; }
constexpr std::string_view GetGameConfig() { return "gameconfig.dat"; }
constexpr std::string_view GetSubmarinePosFileName() { return "localsubmarine.dat"; }
constexpr std::string_view GetNewGuideFileName() { return "localnewguide.dat"; }
constexpr std::string_view GetMatchGuideFileName() { return "localmatchguide.dat"; }

// What the client tells the servers about itself.
constexpr FishPlatformType GetPlatform() { return FishPlatformType::Android; }
constexpr std::string_view GetPlatformString() { return "Android"; }
constexpr std::string_view GetBusinessPlatform() { return "Free"; }
// clang-format on

std::string GetChatLogFileName(u32 ownUserId, u32 otherUserId);
// The extension of an installation package.
std::string_view GetExt(FishPlatformType platform);
std::string_view GetResolutionLvl();
std::string GetFTPVersionURL(std::string_view resourceAddress, std::string_view versionFolder);

}  // namespace RuntimeInfo
