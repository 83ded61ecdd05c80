/*
 * Gathers the window classes that the static objects of REGISTER_WINDOW add, and finds one by its
 * exact path.
 */
#include "core/windows/window_lifetime.h"

#include <vector>

namespace {

// A function's static is built on first use, so registration works in whatever order the sources
// start.
std::vector<WindowClass>& Registered() {
    static std::vector<WindowClass> classes;
    return classes;
}

}  // namespace

WindowClasses::WindowClasses(std::string_view name, std::string_view path, WindowLifetime lifetime,
                             std::vector<DeclaredWidget> (*widgets)()) {
    Registered().push_back({name, path, lifetime, widgets});
}

std::span<const WindowClass> WindowClasses::All() {
    return Registered();
}

const WindowClass* WindowClasses::Find(std::string_view path) {
    for (const WindowClass& window : Registered()) {
        if (window.Path == path)
            return &window;
    }
    return nullptr;
}
