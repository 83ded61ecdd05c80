// Loads a resource at once by folder and name, and starts the version check that precedes everything else.
#pragma once

#include <array>
#include <functional>

#include "base/hook.h"
#include "base/singleton.h"
#include "core/resources/res_type.h"
#include "engine/resources/prefab.h"

class ResManager final : public Singleton<ResManager> {
public:
    // Loads the server list, checks the version, and then calls `ready`.
    static inline Hook<void(std::function<void()> ready)> StartVersionManager;

    void GlobalInit(std::function<void()> ready) { StartVersionManager(std::move(ready)); }

    // Opens the group's pack, a folder of baked assets, whose resources then serve before the built-in ones.
    bool BeginLoadRes(ResType group);
    void EndLoadRes() { UnloadManagerObjects(); }
    void UnloadManagerObjects() { Resources::ReleaseUnused(); }

    // The folder ends in "/". A missing resource is null and a content error.
    template <class T = Prefab>
    std::shared_ptr<T> LoadObject(std::string_view id, std::string_view folder) {
        return Resources::Load<T>(std::string(folder).append(id));
    }

private:
    std::array<bool, RES_NUM> m_OpenPacks{};
};
