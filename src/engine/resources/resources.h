#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/types.h"
#include "engine/frame_time.h"
#include "engine/routine.h"

// The file behind a resource path.
struct ResourceFile {
    std::string Path;  // In the file's own letter case, without the extension.
    std::filesystem::path File;

    // Empty, with a content error, when the file cannot be read.
    std::string ReadText() const;
    Bytes ReadBytes() const;
};

template <class T>
class ResourceRequest;

// The assets, by a path such as "HallRes/Prefab/UI/UIEmailWnd": no extension, and any letter case. Each is loaded
// once and shared. A class becomes a resource type by having
//
//   static constexpr std::array Extensions{".png", ".jpg"};
//   static std::shared_ptr<T> Load(const ResourceFile& file);   // Reports its own errors, and may answer null.
class Resources {
public:
    // Where two folders hold the same file, the one mounted later serves. Until the first call, the build's own
    // assets are mounted.
    static void Mount(const std::filesystem::path& folder);
    static void MountBuiltIn();
    static void UnmountAll();

    // A missing resource is null and a content error.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(path, TypeOf<T>(), true));
    }
    // A missing resource is just null.
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(path, TypeOf<T>(), false));
    }
    template <class T>
    static ResourceRequest<T> LoadAsync(std::string path) {
        return ResourceRequest<T>(std::move(path));
    }
    // Forgets the resources that nobody holds.
    static void ReleaseUnused();

    // This path includes the extension.
    static std::optional<ResourceFile> FindFile(std::string_view pathWithExtension);
    // The files with that extension in a folder and below it, in alphabetical order. The empty folder is the top.
    static std::vector<ResourceFile> List(std::string_view folder, std::string_view extension);

private:
    struct Type {
        std::type_index Id;
        std::span<const char* const> Extensions;
        std::shared_ptr<void> (*Load)(const ResourceFile&);
    };

    template <class T>
    static Type TypeOf() {
        return {typeid(T), T::Extensions, [](const ResourceFile& file) -> std::shared_ptr<void> {
                    return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(file));
                }};
    }
    static std::shared_ptr<void> Fetch(std::string_view path, const Type& type, bool reportMissing);
};

// A load that ends in the frame after it was asked for, which spreads a queue of loads over frames.
template <class T>
class ResourceRequest final : public Awaitable<std::shared_ptr<T>> {
public:
    explicit ResourceRequest(std::string path) : m_Path(std::move(path)) {}

    bool IsDone() const override { return FrameTime::Count() > m_Frame; }
    std::shared_ptr<T> GetResult() override { return Resources::Load<T>(m_Path); }

private:
    std::string m_Path;
    u64 m_Frame = FrameTime::Count();
};

struct TextAsset {
    static constexpr std::array Extensions{".txt", ".xml", ".json"};
    static std::shared_ptr<TextAsset> Load(const ResourceFile& file);

    std::string Text;
};

struct BinaryAsset {
    static constexpr std::array Extensions{".bin", ".bytes", ".dat", ""};
    static std::shared_ptr<BinaryAsset> Load(const ResourceFile& file);

    Bytes Data;
};
