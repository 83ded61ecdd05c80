/*
 * Keeps lists of the components that await their first frame, an update or a late update, and runs
 * those hooks from them. A component that is shown waits for OnFirstFrame first and joins the
 * update lists just before that hook runs. Hiding does not take it off a list; the next sweep
 * does. A flag in the component for each of these lists prevents double entries. RunUpdatesFirst
 * has to precede RunUpdates in a frame, which then skips what has been updated already.
 */
#include "engine/scene/component_loop.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "engine/scene/node.h"

namespace {

using ComponentList = std::vector<Ref<Component>>;

ComponentList firstFrames;
ComponentList updates;
ComponentList lateUpdates;
ComponentList updatedFirst;  // Kept, so that a steady frame allocates nothing.

void Join(ComponentList& list, Component& component, bool& listed) {
    if (!std::exchange(listed, true))
        list.emplace_back(&component);
}

// Visits the living entries, also those added meanwhile, and keeps the ones for which the visitor answers true.
template <class Visitor>
void Sweep(ComponentList& list, Visitor visit) {
    // Compacts in place: if B is dropped from A, B, C, then C moves to index 1 and the list is cut
    // to 2.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && visit(*component))
            list[kept++] = list[i];
    }
    list.resize(kept);
}

template <class Hook>
void TellEveryComponent(const char* what, Hook hook) {
    // Collected before the first hook runs, since a hook may change the tree; components that are
    // gone by their turn are skipped.
    ComponentList all;
    for (const Node* root : Node::Roots())
        std::ranges::copy(root->GetAllInChildren<Component>(), std::back_inserter(all));
    for (const Ref<Component>& component : all)
        if (component)
            Guarded(what, [&] { hook(*component.Get()); });
}

}  // namespace

void ComponentLoop::Enlist(Component& component) {
    if (!component.m_Started) {
        Join(firstFrames, component, component.m_AwaitsFirstFrame);
        return;
    }
    // True at first for every component. The base OnUpdate clears it, so a class without its own
    // is not listed again when it is next shown.
    if (component.m_Updates)
        Join(updates, component, component.m_InUpdateList);
    if (component.m_LateUpdates)
        Join(lateUpdates, component, component.m_InLateUpdateList);
}

void ComponentLoop::RunFirstFrames() {
    Sweep(firstFrames, [](Component& component) {
        // Cleared even if the component has been hidden meanwhile: it leaves the list without its
        // hook, and the next showing can enlist it again.
        component.m_AwaitsFirstFrame = false;
        if (component.m_Shown) {
            // Must come before Enlist, which would otherwise put the component back into
            // firstFrames, and this same sweep would run its hook twice.
            component.m_Started = true;
            Enlist(component);
            Guarded("OnFirstFrame", [&] { component.OnFirstFrame(); });
        }
        return false;
    });
}

// The list is made before any of them runs, since an update may change the tree.
void ComponentLoop::RunUpdatesFirst(f32 delta, std::span<Node* const> roots) {
    for (const Node* root : roots) {
        root->Visit([](const Node& node) {
            for (const std::unique_ptr<Component>& component : node.Components()) {
                if (component->m_InUpdateList && component->m_Shown)
                    updatedFirst.emplace_back(component.get());
            }
        });
    }
    for (const Ref<Component>& listed : updatedFirst) {
        Component* component = listed.Get();
        // The mark makes a component that is listed twice, because one root lies under another,
        // update only once.
        if (!component || !component->m_Shown || std::exchange(component->m_UpdatedFirst, true))
            continue;
        Guarded("OnUpdate", [&] { component->OnUpdate(delta); });
    }
    updatedFirst.clear();
}

void ComponentLoop::RunUpdates(f32 delta) {
    Sweep(updates, [delta](Component& component) {
        // Taken down even if the component is hidden by now, so that the mark does not cost it an
        // update in a later frame.
        const bool updatedFirst = std::exchange(component.m_UpdatedFirst, false);
        if (component.m_Shown && !updatedFirst)
            Guarded("OnUpdate", [&] { component.OnUpdate(delta); });
        // Worked out after the hook, which may have hidden the component or cleared m_Updates. The
        // flag falls together with the entry, so Enlist can add it again.
        return component.m_InUpdateList = component.m_Shown && component.m_Updates;
    });
}

void ComponentLoop::RunLateUpdates(f32 delta) {
    Sweep(lateUpdates, [delta](Component& component) {
        if (component.m_Shown)
            Guarded("OnLateUpdate", [&] { component.OnLateUpdate(delta); });
        return component.m_InLateUpdateList = component.m_Shown && component.m_LateUpdates;
    });
}

void ComponentLoop::NotifyFocus(bool focused) {
    TellEveryComponent("OnFocus", [focused](Component& component) { component.OnFocus(focused); });
}

void ComponentLoop::NotifyPause(bool paused) {
    TellEveryComponent("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void ComponentLoop::NotifyQuit() {
    TellEveryComponent("OnQuit", [](Component& component) { component.OnQuit(); });
}
