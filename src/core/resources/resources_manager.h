// Loads layouts and effects in the background, one at a time and in the order asked, and keeps each until it is
// released.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "engine/resources/prefab.h"

// Given null when there is no such resource.
using DownloadCallback = Callback<void(std::shared_ptr<Prefab>)>;

class ResourcesManager final : public Singleton<ResourcesManager> {
public:
    ResourcesManager();

    // For a path that is loaded the callback runs at once.
    void AddDownload(std::string_view path, DownloadCallback callback);
    // Releases the resource, or drops its request with the callbacks that wait.
    void UnLoadResources(std::string_view path);
    // Frees whatever nobody holds.
    void UnLoadResources() { Resources::ReleaseUnused(); }

private:
    struct ResourceInfo {
        bool done = false;
        std::shared_ptr<Prefab> res;
        Listeners<std::shared_ptr<Prefab>> callback;
    };

    Routine LoadQueued();

    std::map<std::string, ResourceInfo, std::less<>> m_Resources;
    std::deque<std::string> kQueueKey;
    bool m_Loading = false;
    Lifetime m_Lifetime;
};
