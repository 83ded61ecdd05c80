// One instance of a manager for the whole run, made on first use from any thread.
#pragma once

#include <atomic>
#include <mutex>

namespace detail {
// Recursive, because one manager's constructor may ask for another.
std::recursive_mutex& SingletonLock();
void KeepUntilShutdown(void* instance, void (*destroy)(void*));
}  // namespace detail

// Destroys the managers, the newest first. The program calls it once, before the engine stops.
void DestroySingletons();

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        T* instance = ms_Instance.load(std::memory_order_acquire);
        return instance ? *instance : Create();
    }

    // Makes a new instance at once. The old one stays valid for whoever is still inside it.
    static void ResetInstance() {
        const std::lock_guard lock(detail::SingletonLock());
        ms_Instance = nullptr;
        Create();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static T& Create() {
        const std::lock_guard lock(detail::SingletonLock());
        if (!ms_Instance) {
            T* instance = new T();
            detail::KeepUntilShutdown(instance, &Destroy);
            ms_Instance = instance;
        }
        return *ms_Instance;
    }

    static void Destroy(void* instance) {
        const bool current = ms_Instance == instance;
        delete static_cast<T*>(instance);
        if (current)
            ms_Instance = nullptr;
    }

    static inline std::atomic<T*> ms_Instance;
};
