/*
 * Keeps a toggle's state, its look and the rest of its group in step. SetOn stores the state
 * first, then shows it, switches the others off and reports last. Before creation it just stores;
 * OnCreate shows that state, and the first frame settles the group and begins the reports.
 */
#include "ui/controls/toggle.h"

#include "engine/scene/clone_map.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"

namespace {

// The nearest sheet above a node, or else its root.
const Node& ScopeOf(const Node& node) {
    // The walk starts at the parent, so a sheet on the node itself does not count as its own
    // scope.
    const Node* scope = &node;
    while (scope->Parent()) {
        scope = scope->Parent();
        if (const Ref<Panel> panel = scope->Get<Panel>(); panel && panel->IsSheet)
            break;
    }
    return *scope;
}

}  // namespace

void Toggle::SetOn(bool on) {
    if (std::exchange(m_On, on) == on || !IsCreated())
        return;
    const Ref<Toggle> self = this;
    ShowValue();
    if (on)
        SwitchOthersOff();
    // A listener of another toggle may have destroyed this one, or switched it again.
    if (self && m_On == on)
        Report();
}

void Toggle::OnCreate() {
    if (Caption && !m_CaptionOutlineWhenOff)
        m_CaptionOutlineWhenOff = Caption->Style().OutlineColor;
    ShowValue();
}

void Toggle::OnFirstFrame() {
    const Ref<Toggle> self = this;
    if (m_On)
        SwitchOthersOff();
    m_Reporting = true;
    if (self)
        Report();
}

// Clicking a grouped toggle that is on asks for on again, which SetOn drops as no change; without
// a group it goes off.
void Toggle::OnClick() {
    SetOn(!m_On || !Group.empty());
}

void Toggle::OnCloned(const CloneMap& map) {
    Button::OnCloned(map);
    map.Redirect(Caption);
    for (Ref<Node>& node : ShownWhenOn)
        map.Redirect(node);
    // A clone stays silent until its own first frame, even if its source was already reporting.
    m_Reporting = false;
}

void Toggle::SwitchOthersOff() {
    if (Group.empty())
        return;
    const Node& scope = ScopeOf(GetNode());
    for (const Ref<Toggle>& other : scope.GetAllInChildren<Toggle>()) {
        // The search also reaches into sheets nested in this scope, so scopes are compared too.
        // m_On is tested each time because a listener may have switched this toggle off.
        if (m_On && other && other != this && other->Group == Group && &ScopeOf(other->GetNode()) == &scope)
            other->SetOn(false);
    }
}

void Toggle::ShowValue() {
    if (Caption && CaptionOutlineWhenOn && m_CaptionOutlineWhenOff)
        Caption->EditStyle().OutlineColor = m_On ? *CaptionOutlineWhenOn : *m_CaptionOutlineWhenOff;
    for (const Ref<Node>& node : ShownWhenOn) {
        if (node)
            node->SetActive(m_On);
    }
}

void Toggle::Report() {
    if (!m_Reporting)
        return;
    if (!GetNode().IsDestroyed())
        Changed.Notify(m_On);
}
