#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "base/ref.h"
#include "engine/routine.h"

class Bindings;
class CloneMap;
class Node;

// A piece of behaviour or appearance on a node. Derive from it and override the hooks you need; they come in this
// order:
//
//   OnCreate      once, inside Instantiate, Clone or Add, whether or not the node is active
//   OnShow        whenever it becomes enabled on a node that is active in the tree
//   OnFirstFrame  once, before its first update, and so after the callback of whoever opened the window
//   OnUpdate, OnLateUpdate   every frame while shown
//   OnHide        whenever it stops being shown, also just before it is destroyed
//   OnDestroy     once; handles to it are still good here, and empty afterwards
//
// Children are created and shown before their parent, and hidden and destroyed after it, so a window's hooks can
// always use its widgets. An exception that leaves a hook is logged and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not yet available in the constructor.
    Node& GetNode() const { return *m_Node; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the tree.
    bool IsShown() const { return m_Shown; }
    // How many times it has been shown: the same count means that it has stayed shown all along.
    u32 Showings() const { return m_Showings; }
    // False in the constructor and on the nodes of a prefab, whose hooks never run.
    bool IsCreated() const { return m_Created; }
    // Removes this component from its node. GetNode().Destroy() destroys the whole node.
    void Remove();

    // Routines and timers end with the component, and go on while it is hidden.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    RoutineHandle After(f32 seconds, std::function<void()> action);
    RoutineHandle Every(f32 period, std::function<void()> action, f32 firstDelay = 0);
    void CancelTimers();

    // Declares the fields and handlers that a prefab may name; see Bindings.
    virtual void Bind(Bindings& /*bindings*/) {}

protected:
    // For classes that are CopiedWhole.
    Component(const Component& other) : Referable(other), m_Enabled(other.m_Enabled) {}

    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnFirstFrame() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // Runs on a clone before OnCreate, to redirect references that Bind does not declare.
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class Cloner;
    friend class ComponentLoop;
    friend class Node;

    // These two take the component off their list, so only those that override them cost anything per frame.
    virtual void OnUpdate(f32 /*delta*/) { m_Updates = false; }
    virtual void OnLateUpdate(f32 /*delta*/) { m_LateUpdates = false; }

    void Create();
    void RefreshShown();
    void Finish();

    Node* m_Node = nullptr;
    std::unique_ptr<Component> (*m_MakeClone)(const Component&) = nullptr;
    u32 m_Showings = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Creating = false;
    bool m_Shown = false;
    bool m_Started = false;
    bool m_Finished = false;
    bool m_Updates = true;
    bool m_LateUpdates = true;
    bool m_AwaitsFirstFrame = false;
    bool m_InUpdateList = false;
    bool m_UpdatedFirst = false;  // This frame, before the rest.
    bool m_InLateUpdateList = false;
};

// The clone of a behaviour starts fresh, with only the fields that its Bind declares: its handlers and its state
// belong to the source. A class that is plain data (a widget, a renderer) and its subclasses are copied by their copy
// constructor instead, once it says, in public:
//
//   static constexpr bool CopiedWhole = true;
template <class T>
std::unique_ptr<Component> MakeCloneOf(const Component& source) {
    if constexpr (requires { requires T::CopiedWhole; })
        return std::make_unique<T>(static_cast<const T&>(source));
    else if constexpr (std::is_default_constructible_v<T>)
        return std::make_unique<T>();
    else
        return nullptr;
}
