/*
 * Takes a component through its life and guards each hook it calls. SetEnabled and Finish both go
 * through RefreshShown, which works out the shown state afresh and calls a hook only when it has
 * changed.
 */
#include "engine/scene/component.h"

#include "base/callback.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/node.h"

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshShown();
}

void Component::Remove() {
    if (m_Finished || m_Node->IsDestroyed())
        return;
    Finish();
    RetireRefs();
    m_Node->Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(this, std::move(routine));
}

void Component::StopRoutines() {
    Routines::StopAll(this);
}

RoutineHandle Component::After(f32 seconds, std::function<void()> action) {
    return Routines::After(this, seconds, std::move(action));
}

RoutineHandle Component::Every(f32 period, std::function<void()> action, f32 firstDelay) {
    return Routines::Every(this, period, std::move(action), firstDelay);
}

void Component::CancelTimers() {
    Routines::CancelTimers(this);
}

void Component::Create() {
    if (m_Created || m_Finished)
        return;
    m_Created = true;
    // Keeps RefreshShown from showing the component while OnCreate is still running, even if that
    // hook calls SetEnabled.
    m_Creating = true;
    Guarded("OnCreate", [this] { OnCreate(); });
    m_Creating = false;
}

void Component::RefreshShown() {
    const bool shown = m_Created && !m_Creating && !m_Finished && m_Enabled && m_Node->IsActiveInTree();
    if (shown == m_Shown)
        return;
    // Stored before the hook runs, so an OnShow that disables its own component gets one OnHide
    // and no second OnShow.
    m_Shown = shown;
    if (shown) {
        ++m_Showings;
        ComponentLoop::Enlist(*this);
        Guarded("OnShow", [this] { OnShow(); });
    } else {
        Guarded("OnHide", [this] { OnHide(); });
    }
}

void Component::Finish() {
    if (std::exchange(m_Finished, true))
        return;
    // With m_Finished set this can only hide, which puts OnHide before OnDestroy.
    RefreshShown();
    if (m_Created)
        Guarded("OnDestroy", [this] { OnDestroy(); });
}
