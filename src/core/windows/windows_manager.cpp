/*
 * Keeps one entry per layout path, from the request to load it until it is discarded or replaced.
 * An open either calls back on the live node or queues its callback on the entry, and when the
 * layout arrives the node is made and the queue is run. Closing hides a path that is marked common
 * and discards other paths. Stages apply the registered lifetimes to this by marking, closing or
 * discarding windows in bulk.
 */
#include "core/windows/windows_manager.h"

#include <optional>

#include "base/containers.h"
#include "base/log.h"
#include "core/logic/logic_manager.h"
#include "core/resources/resources_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/sent_requests.h"

namespace {

// The stage that is running, as windows name it; none while starting up or between two stages.
std::optional<LivesWith> RunningStage() {
    switch (LogicManager::Instance().ActiveLogicType()) {
        case LogicType::LOGIC_LOGON:
            return LivesWith::Logon;
        case LogicType::LOGIC_HALL:
            return LivesWith::Hall | LivesWith::HallPage;
        case LogicType::LOGIC_SCENE:
            return LivesWith::Table;
        case LogicType::LOGIC_SHZ:
            return LivesWith::MiniGame;
        default:
            return std::nullopt;
    }
}

bool LivesWithTheStage(const WindowClass& window) {
    const std::optional<LivesWith> stage = RunningStage();
    // In the hall the mask is Run 32, Player 16, Hall 2 and HallPage 4, so 54: a window of
    // HallPage (4) passes, one of Table alone (8) does not. With no stage running, every window
    // passes.
    return !stage || window.Lifetime.With & (LivesWith::Run | LivesWith::Player | *stage);
}

// A window opened on a stage that it does not live with would outlive that stage: its declaration is wrong.
void CheckLifetime(std::string_view path) {
    const WindowClass* window = WindowClasses::Find(path);
    if (window && !LivesWithTheStage(*window))
        LogError("{} is opened on a stage that it does not declare that it lives with", window->Name);
}

}  // namespace

bool WindowsManager::LivesHere(std::string_view path) {
    const WindowClass* window = WindowClasses::Find(path);
    // A path that no class registered has no lifetime to break, so it passes.
    return !window || LivesWithTheStage(*window);
}

// A window that has destroyed its own node counts as closed, so that it can be opened again.
const WindowsManager::WindowInfo* WindowsManager::FindLive(std::string_view path) const {
    const WindowInfo* info = Find(mNowOpenWindows, path);
    return info && (!info->Made || info->SWnd) ? info : nullptr;
}

void WindowsManager::OpenWindow(std::string_view path, OpenWindowCallback callback) {
    if (const Ref<Node> window = GetWindow(path)) {
        const SentRequests::OfAWindow itsOwn;
        window->SetActive(true);
        // Activating can run the window's own scripts, which may destroy it; the handle is then
        // empty.
        if (window)
            callback(*window);
        return;
    }
    // No node but a live entry means that the layout is still on its way: the callback joins the
    // queue and no second load starts.
    const bool loading = FindLive(path) != nullptr;
    const std::string key(path);
    // What is left here is at most the entry of a window that destroyed itself. It goes, so that
    // the new one starts with Made false.
    if (!loading)
        mNowOpenWindows.erase(key);
    WindowInfo& info = mNowOpenWindows[key];
    info.SCallback.push_back(std::move(callback));
    if (!loading) {
        CheckLifetime(path);
        ResourcesManager::Instance().AddDownload(
            path, {info.Loading, [this, key](std::shared_ptr<Prefab> layout) { MakeWindow(key, layout.get()); }});
    }
}

void WindowsManager::MakeWindow(const std::string& path, const Prefab* layout) {
    if (!layout) {
        LogError("Load Is Null Error:{}", path);
        return;
    }
    const SentRequests::OfAWindow itsOwn;
    const Ref<Node> window = layout->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    if (window) {
        window->SetPosition(Vec3(0));
        window->SetActive(true);
    }
    // Looked up only now, since the scripts run above may have erased the entry.
    WindowInfo* info = Find(mNowOpenWindows, path);
    if (!info) {  // Its own set-up has discarded it.
        if (window)
            window->Destroy();
        return;
    }
    info->SWnd = window;
    // Set even if the window destroyed itself during set-up: Made with an empty SWnd is what
    // FindLive reads as closed.
    info->Made = true;
    // The queue is moved out first because a callback may discard the window, and the entry with
    // it. The callbacks after that one are skipped.
    for (const OpenWindowCallback& callback : std::exchange(info->SCallback, {})) {
        if (window)
            callback(*window);
    }
}

void WindowsManager::DestroyWindow(std::string_view path) {
    const Ref<Node> window = GetWindow(path);
    if (!window)
        return;
    if (mCommonWondow.contains(path))
        window->SetActive(false);
    else
        DiscardWindow(path);
}

void WindowsManager::DiscardWindow(std::string_view path) {
    const std::string key(path);
    // Taken before the entry goes, since the lookup needs it. The node is destroyed last, when the
    // path already counts as closed.
    const Ref<Node> window = GetWindow(key);
    mCommonWondow.erase(key);
    if (mNowOpenWindows.erase(key) != 0)
        ResourcesManager::Instance().UnLoadResources(key);
    if (window)
        window->Destroy();
}

bool WindowsManager::IsOpenWindow(std::string_view path) const {
    return FindLive(path) && !mCommonWondow.contains(path);
}

bool WindowsManager::IsOpenState(std::string_view path) const {
    const Ref<Node> window = GetWindow(path);
    return window && window->IsActive();
}

Ref<Node> WindowsManager::GetWindow(std::string_view path) const {
    const WindowInfo* info = FindLive(path);
    return info ? info->SWnd : nullptr;
}

std::vector<std::string> WindowsManager::KnownWindows() const {
    std::vector<std::string> paths;
    for (const auto& [path, info] : mNowOpenWindows) {
        if (FindLive(path))
            paths.push_back(path);
    }
    return paths;
}

void WindowsManager::BeginStage(LivesWith stage) {
    for (const WindowClass& window : WindowClasses::All()) {
        if (window.Lifetime.With & stage && window.Lifetime.Closed == WhenClosed::Hidden)
            SetCommonWindow(window.Path);
    }
}

void WindowsManager::CloseLivingWith(LivesWith with, std::string_view spare) {
    // The kind sets only the order; whether a window is hidden or destroyed depends on its common
    // mark.
    for (const WhenClosed kind : {WhenClosed::Hidden, WhenClosed::Destroyed}) {
        for (const WindowClass& window : WindowClasses::All()) {
            if (window.Lifetime.With & with && window.Lifetime.Closed == kind && window.Path != spare)
                DestroyWindow(window.Path);
        }
    }
}

void WindowsManager::EndStage(LivesWith stage) {
    for (const WindowClass& window : WindowClasses::All()) {
        // One shared stage is enough: a window of Hall and Table goes when either ends. One of
        // HallPage alone goes only if the stage passed includes that bit.
        if (window.Lifetime.With & stage)
            DiscardWindow(window.Path);  // Common or not.
    }
}
