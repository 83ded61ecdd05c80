/*
 * Runs the four boxes on timers: Show starts the sequence, ActiveWnd adds one box at a time, and
 * RockBox stores an opening that Update counts down before OnBoxRocked destroys the box and tells
 * the window. m_byMoveIndex is the next box to appear, and equals BoxCount when none is due.
 */
#include "scene_skills/prizes/box_show.h"

#include "base/countdown.h"
#include "core/scene_obj_mgr.h"
#include "engine/animation/animator.h"

namespace {

constexpr f32 InsideDealy = 0.2f;

}  // namespace

Ref<Node> BoxModel::Make(Vec3 place) {
    const Ref<Node> box =
        Instantiate("SceneRes/Prefab/Effect/Chest/UIEf_RewardBox", SceneObjMgr::Instance().UIPanelTransform());
    box->SetWorldPosition(place);
    return box;
}

void BoxModel::Play(const Ref<Node>& box, std::string_view motion) {
    box->Find<Animator>("Box")->Play(motion);
}

void BoxShow::Show(bool immediately, Ref<Node> first, f32 delay) {
    // Boxes are still appearing. The given chest is taken over in any case, so it is destroyed
    // here, or it would stay on screen.
    if (m_byMoveIndex < BoxCount) {
        if (first)
            first->Destroy();
        return;
    }
    Hide();
    m_byMoveIndex = first ? 1 : 0;
    m_NextBoxIn = delay + InsideDealy;
    if (first) {
        m_goBox[0] = first;
        m_pChest.ShowLabel(0);
    }
    while (immediately && m_byMoveIndex < BoxCount)
        ActiveWnd();
}

void BoxShow::ActiveWnd() {
    const u8 index = m_byMoveIndex++;
    m_goBox[index] = BoxModel::Make(m_pChest.BoxPlace(index));
    BoxModel::Play(m_goBox[index], "Fly");
    m_pChest.ShowLabel(index);
    // Zero stops the timer after the last box; another call would index past m_goBox.
    m_NextBoxIn = m_byMoveIndex < BoxCount ? InsideDealy : 0;
    if (m_byMoveIndex == BoxCount)
        m_pChest.SetButton(true);
}

void BoxShow::Update(f32 delta) {
    if (RunsOut(m_NextBoxIn, delta))
        ActiveWnd();
    for (u8 index = 0; index < BoxCount; ++index) {
        std::optional<OpenParma>& open = m_OpenParam[index];
        // An opening stored before its box has appeared waits until then.
        if (m_goBox[index] && open && RunsOut(open->fDelayOpen, delta))
            OnBoxRocked(index);
    }
}

void BoxShow::RockBox(const OpenParma& open) {
    const u8 index = open.byOpenIndex;
    m_OpenParam[index] = open;
    if (m_goBox[index] && open.bImmediately)
        OnBoxRocked(index);
    else if (m_goBox[index])
        BoxModel::Play(m_goBox[index], open.bManual ? "Rock" : "BoxScale");
}

// After RockBox has given the box its opening.
void BoxShow::OnBoxRocked(u8 index) {
    std::optional<OpenParma>& open = m_OpenParam[index];
    if (!open)
        return;
    // Copied and cleared first, so that BoxRocked can call back into RockBox or Hide without
    // meeting this opening again.
    const OpenParma rocked = *open;
    open.reset();
    m_goBox[index]->Destroy();
    m_pChest.BoxRocked(rocked);
}

void BoxShow::Hide() {
    for (const Ref<Node>& box : m_goBox) {
        if (box)
            box->Destroy();
    }
    m_OpenParam = {};
    m_byMoveIndex = BoxCount;
    m_NextBoxIn = 0;
}
