#include "tests/app/hall_windows.h"

#include "core/windows/windows_manager.h"

std::vector<const WindowClass*> HallWindows() {
    std::vector<const WindowClass*> windows;
    for (const WindowClass& window : WindowClasses::All()) {
        if (window.Lifetime.With & (LivesWith::Hall | LivesWith::HallPage | LivesWith::Player))
            windows.push_back(&window);
    }
    return windows;
}

std::string WindowName(const testing::TestParamInfo<const WindowClass*>& info) {
    return std::string(info.param->Name);
}

bool OpenBare(Game& game, const WindowClass& window) {
    WindowsManager::Instance().OpenWindow(window.Path);
    game.RunFor(1);
    return WindowsManager::Instance().IsOpenState(window.Path);
}
