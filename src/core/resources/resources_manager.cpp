/*
 * Loads prefabs by path, one after another, and shares each result: the first request queues the
 * path, later ones join its callbacks, and once it is done they are answered at once from the
 * stored result.
 */
#include "core/resources/resources_manager.h"

#include "base/containers.h"

ResourcesManager::ResourcesManager() {
    constexpr f32 TidyAfterSeconds = 600;
    Routines::After(m_Lifetime, TidyAfterSeconds, [this] { UnLoadResources(); });
}

void ResourcesManager::AddDownload(std::string_view path, DownloadCallback callback) {
    const auto [entry, isNew] = m_Resources.try_emplace(std::string(path));
    if (entry->second.done) {
        callback(entry->second.res);
        return;
    }
    entry->second.callback.Add(std::move(callback));
    if (isNew)
        kQueueKey.emplace_back(path);
    // One loader runs at a time, and it also takes what is queued while it waits.
    if (!std::exchange(m_Loading, true))
        Routines::Start(m_Lifetime, LoadQueued());
}

void ResourcesManager::UnLoadResources(std::string_view path) {
    m_Resources.erase(std::string(path));
    std::erase(kQueueKey, path);
}

Routine ResourcesManager::LoadQueued() {
    while (!kQueueKey.empty()) {
        const std::string path = kQueueKey.front();
        kQueueKey.pop_front();
        auto request = Resources::LoadAsync<Prefab>(path);
        const std::shared_ptr<Prefab> loaded = co_await request;

        // The path may have been released meanwhile, and a callback may release it now.
        if (ResourceInfo* info = Find(m_Resources, path)) {
            info->done = true;
            info->res = loaded;
            // Moved out first, since a callback that releases this path destroys the entry, and
            // with it the list being run.
            const auto waiting = std::move(info->callback);
            waiting.Notify(loaded);
        }
    }
    m_Loading = false;
}
