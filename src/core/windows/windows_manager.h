// Opens and closes windows by the resource path of their layout, which is also their identity. A window that is not
// open yet appears in a later frame.
//
//     WindowsManager::Instance().Open<UIEmailWnd>(this, [](UIEmailWnd& mail) { mail.ShowTab(1); });
#pragma once

#include <map>
#include <set>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "core/windows/window_lifetime.h"
#include "engine/resources/prefab.h"

class WindowsManager final : public Singleton<WindowsManager> {
public:
    using OpenWindowCallback = Callback<void(Node& window)>;

    // The callback runs once the window exists: at once if it does, and always before its first frame.
    void OpenWindow(std::string_view path, OpenWindowCallback callback = {});
    // Only hides a common window, and does nothing to one that is still loading.
    void DestroyWindow(std::string_view path);
    // Destroys a window whatever its kind, and keeps one that is still loading from appearing. For a stage that ends.
    void DiscardWindow(std::string_view path);

    // Opened and not destroyed, even if still loading; never true of a common window.
    bool IsOpenWindow(std::string_view path) const;
    // There and shown.
    bool IsOpenState(std::string_view path) const;
    Ref<Node> GetWindow(std::string_view path) const;
    // The paths of all windows that are loading, shown or hidden.
    std::vector<std::string> KnownWindows() const;
    // Whether the window declares that it lives with the stage that is running. A reply that would open one where it
    // does not (the player asked in the hall and has gone to a table since) is too late, and opens nothing.
    static bool LivesHere(std::string_view path);

    // What the registered windows declare of their lifetimes. A stage that begins makes common those of its windows
    // that are only hidden when closed.
    void BeginStage(LivesWith stage);
    // Closes each open window that lives with that, except `spare`: the hidden kind first, then those destroyed.
    void CloseLivingWith(LivesWith with, std::string_view spare = {});
    // Destroys every window that lives with the stage, the hidden and the loading ones too.
    void EndStage(LivesWith stage);

    // A common window is kept, hidden, when it is closed.
    void SetCommonWindow(std::string_view path) { mCommonWondow.emplace(path); }
    void RemoveCommonWindow(std::string_view path) { mCommonWondow.erase(std::string(path)); }

    template <class T>
    Ref<T> GetWindowConponent(std::string_view path) const {
        const Ref<Node> window = GetWindow(path);
        return window ? window->Get<T>() : Ref<T>();
    }

    // The same by a window's class, whose script sits on the layout's root.
    template <class Window>
    void Open() {
        OpenWindow(Window::WindowPath);
    }
    template <class Window, class Function>
    void Open(Owner owner, Function ready) {
        OpenWindow(Window::WindowPath, {owner, [ready](Node& window) { ready(*window.Get<Window>()); }});
    }
    template <class Window>
    void Close() {
        DestroyWindow(Window::WindowPath);
    }

private:
    struct WindowInfo {
        Ref<Node> SWnd;
        std::vector<OpenWindowCallback> SCallback;
        bool Made = false;
        Lifetime Loading;
    };

    const WindowInfo* FindLive(std::string_view path) const;
    void MakeWindow(const std::string& path, const Prefab* layout);

    std::map<std::string, WindowInfo, std::less<>> mNowOpenWindows;
    std::set<std::string, std::less<>> mCommonWondow;
};

// Closes the window of that class; for a declared close button: ClickAt<&CloseWindowOf<PetWnd>>("Close").
template <class Window>
void CloseWindowOf(Window&) {
    WindowsManager::Instance().Close<Window>();
}
