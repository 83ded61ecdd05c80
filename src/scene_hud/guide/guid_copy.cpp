// The live copy of what to press: the guide's layer takes it over, lets it answer to the guide alone, and rings it.
#include "scene_hud/guide/guid.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/sprite.h"

namespace {

// Round the copy, so that the ring does not touch it.
constexpr f32 RingMargin = 18;

// The copy answers to the guide alone: its own buttons would call windows that it no longer belongs to.
void Silence(Node& copy) {
    copy.Visit([&copy](Node& node) {
        if (const Ref<HitArea> area = node.Get<HitArea>())
            area->SetEnabled(&node == &copy);
    });
}

}  // namespace

Vec3 GUID::PositionOver(const Node& original) {
    const Ref<GUID> guide = Instance;
    return guide ? guide->mParent->ToLocal(original.WorldPosition()) : original.WorldPosition();
}

void GUID::AdoptCopy(const UpdateGUID_UI_State& state) {
    // A copy left by a step that this one replaces goes.
    for (Node* old : mParent->Children())
        if (old != state.CloneParent.Get())
            old->Destroy();
    m_Ring->SetActive(static_cast<bool>(state.CloneParent));
    if (!state.CloneParent)
        return;

    Node& copy = *state.CloneParent;
    copy.SetParent(mParent, Keep::Local);
    copy.SetActive(true);
    copy.SetScale(state.CloneParentScale);
    if (state.CloneParentPosition != Vec3(0))
        copy.SetPosition(state.CloneParentPosition);
    Silence(copy);
    ::OnClick(this, &copy, {}, HeldPress("the end of the step, which takes its copy away at once"), [this] { Exe(); });

    const Rect area = copy.Get<HitArea>()->Area();
    const Vec2 scale(state.CloneParentScale);
    m_Ring->SetPosition(copy.Position() + Vec3(area.Center() * scale, 0));
    m_RingSprite->SetSize(area.Size() * scale + Vec2(2 * RingMargin));
}
