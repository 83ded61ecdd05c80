#include "base/singleton.h"

#include <optional>
#include <vector>

namespace {

struct Manager {
    void* instance;
    void (*destroy)(void*);
};

std::vector<Manager>& Managers() {
    static auto& managers = *new std::vector<Manager>;
    return managers;
}

std::optional<Manager> TakeNewest() {
    const std::lock_guard lock(detail::SingletonLock());
    if (Managers().empty())
        return std::nullopt;
    const Manager newest = Managers().back();
    Managers().pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& detail::SingletonLock() {
    static std::recursive_mutex lock;
    return lock;
}

void detail::KeepUntilShutdown(void* instance, void (*destroy)(void*)) {
    Managers().push_back({instance, destroy});
}

// The lock is not held while a manager ends: it may be joining a thread that asks for another manager.
void DestroySingletons() {
    for (;;) {
        const std::optional<Manager> manager = TakeNewest();
        if (!manager)
            return;
        manager->destroy(manager->instance);
    }
}
