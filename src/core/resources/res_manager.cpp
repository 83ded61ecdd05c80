/*
 * Mounts each group's folder at most once; a failed attempt leaves the flag false, so a later call
 * looks for the folder again.
 */
#include "core/resources/res_manager.h"

#include "base/log.h"
#include "core/runtime_info.h"

bool ResManager::BeginLoadRes(ResType group) {
    bool& open = m_OpenPacks.at(static_cast<std::size_t>(group));
    if (open)
        return true;
    const std::string path = RuntimeInfo::GetResPersistentPath(group);
    std::error_code error;
    open = std::filesystem::is_directory(path, error);
    if (open)
        Resources::Mount(path);
    else
        LogError("Asset not found:{}exists:{}", path, FileExists(path) ? "True" : "False");
    return open;
}
