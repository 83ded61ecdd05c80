// Whole files in and out. A save either replaces the file completely or leaves the old one as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/types.h"

// Nothing for a file that is missing or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

enum class FileAccess { Default, OwnerOnly };

// Writes a temporary file beside `path` and renames it. On any error it logs the cause and gives false.
bool WriteFileAtomic(const std::filesystem::path& path, ByteView bytes, FileAccess access = FileAccess::Default);

inline bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text,
                            FileAccess access = FileAccess::Default) {
    return WriteFileAtomic(path, AsBytes(text), access);
}

// These three never throw. The last two give true when the wanted state holds afterwards.
bool FileExists(const std::filesystem::path& path);
bool RemoveFile(const std::filesystem::path& path);
bool MakeFolders(const std::filesystem::path& path);
