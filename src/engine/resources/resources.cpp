#include "engine/resources/resources.h"

#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/os/device.h"

namespace fs = std::filesystem;

namespace {

struct Library {
    bool Mounted = false;
    std::map<std::string, ResourceFile> Files;  // By lower-case path with extension.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> Loaded;
};

// Never destroyed: a resource's destructor may need other static objects.
Library& TheLibrary() {
    static Library& library = *new Library;
    return library;
}

const std::map<std::string, ResourceFile>& Files() {
    if (!TheLibrary().Mounted)
        Resources::MountBuiltIn();
    return TheLibrary().Files;
}

}  // namespace

Bytes ResourceFile::ReadBytes() const {
    auto content = ReadFile(File);
    if (!content)
        ContentError("{} cannot be read", File.string());
    return std::move(content).value_or(Bytes());
}

std::string ResourceFile::ReadText() const {
    return std::string(AsText(ReadBytes()));
}

void Resources::Mount(const fs::path& folder) {
    Library& library = TheLibrary();
    library.Mounted = true;
    library.Loaded.clear();
    const size_t prefixLength = (folder / "").generic_string().size();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().generic_string().substr(prefixLength);
        const size_t extensionLength = entry.path().extension().native().size();
        library.Files[ToLower(name)] = {name.substr(0, name.size() - extensionLength), entry.path()};
    }
    if (error)
        LogError("The assets in {} cannot be read: {}", folder.string(), error.message());
}

void Resources::MountBuiltIn() {
    Mount(Device::InstallFolder() / "baked");
}

void Resources::UnmountAll() {
    TheLibrary() = {};
}

void Resources::ReleaseUnused() {
    // A prefab that goes may be the last holder of a material, and that of a texture.
    while (std::erase_if(TheLibrary().Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::optional<ResourceFile> Resources::FindFile(std::string_view pathWithExtension) {
    const auto found = Files().find(ToLower(pathWithExtension));
    return found == Files().end() ? std::nullopt : std::optional(found->second);
}

std::vector<ResourceFile> Resources::List(std::string_view folder, std::string_view extension) {
    std::string prefix = ToLower(folder);
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<ResourceFile> files;
    for (auto at = Files().lower_bound(prefix); at != Files().end() && at->first.starts_with(prefix); ++at)
        if (at->first.ends_with(extension))
            files.push_back(at->second);
    return files;
}

std::shared_ptr<void> Resources::Fetch(std::string_view path, const Type& type, bool reportMissing) {
    auto& loaded = TheLibrary().Loaded;
    const std::pair key(type.Id, ToLower(path));
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    for (const char* extension : type.Extensions) {
        if (const auto file = FindFile(key.second + extension)) {
            std::shared_ptr<void> resource = type.Load(*file);
            if (resource)
                loaded[key] = resource;
            return resource;
        }
    }
    if (reportMissing)
        ContentError("There is no resource \"{}\" ({})", path, type.Extensions.front());
    return nullptr;
}

std::shared_ptr<TextAsset> TextAsset::Load(const ResourceFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.ReadText()});
}

std::shared_ptr<BinaryAsset> BinaryAsset::Load(const ResourceFile& file) {
    return std::make_shared<BinaryAsset>(BinaryAsset{file.ReadBytes()});
}
