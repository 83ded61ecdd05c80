/*
 * Throws item cards out at a place, lets them hover and flies them to their target. A card moves
 * from m_cachcards to m_fishcards when it sets out and back again, hidden, when it arrives or
 * Clear is called. ShutDown gathers both lists and destroys the nodes.
 */
#include "scene_skills/prizes/drop_item_manager.h"

#include "base/format.h"
#include "base/utility.h"
#include "core/scene_obj_mgr.h"
#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "scene/fish/fish_res_manager.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 HoverSeconds = 3;
constexpr f32 FlightSeconds = 0.5f;
constexpr f32 CardScale = 0.65f;

}  // namespace

// Reuses the card that has waited longest and instantiates the pattern only when none is spare.
// Gives null if the pattern is not there, and the caller then shows nothing.
Ref<Node> DropItemManager::TakeCard() {
    if (!m_cachcards.empty()) {
        const Ref<Node> card = m_cachcards.front();
        Utility::ListRemoveAt(m_cachcards, 0);
        return card;
    }
    const auto& pattern = FishResManager::Instance().CardObj;
    return pattern ? pattern->Instantiate(SceneObjMgr::Instance().UIPanelGoldEffectPoint()) : nullptr;
}

void DropItemManager::MoveDropCard(Vec3 start, Vec3 end, u32 itemId, bool bigrandom) {
    // The id may be another player's claim, with no picture to it.
    const Ref<Node> card = Pictures::TryFind(ToText(itemId)) ? TakeCard() : nullptr;
    if (!card)
        return;
    // Scatters only the start, so that cards dropped together spread out yet meet at the same end.
    start += Utility::RandVec3XY() * (bigrandom ? Utility::Range(0.5f, 1.0f) : Utility::Range(0.3f, 0.5f));
    card->SetScale(CardScale);
    card->SetWorldPosition(start);
    card->SetActive(true);
    DropCardItem flying{.m_path = CLineMove(start, end, 0, FlightSeconds)};
    BindWidgets(flying, *card);
    flying.m_Picture->SetSprite(ToText(itemId));
    flying.m_Animator->SetBool("cardJump", true);
    m_fishcards.push_back(std::move(flying));
}

std::span<const WidgetField<DropItemManager::DropCardItem>> DropItemManager::DropCardItem::DeclaredWidgets() {
    static constexpr WidgetField<DropCardItem> widgets[]{
        WidgetAt<&DropCardItem::m_gocard>(""),
        WidgetAt<&DropCardItem::m_Picture>("card"),
        WidgetAt<&DropCardItem::m_Animator>("card"),
    };
    return widgets;
}

// Hovering includes the limit itself: at 0.5 seconds a frame, the sixth update reaches 3.0 and
// still waits, and the seventh takes the first step along the path.
bool DropItemManager::DropCardItem::Update(f32 delta) {
    m_fShowDelay += delta;
    if (m_fShowDelay <= HoverSeconds)
        return false;
    m_Animator->SetBool("cardJump", false);
    m_Animator->SetBool("cardFly", true);
    m_gocard->SetWorldPosition(m_path.Update(delta));
    return m_path.IsEnd();
}

void DropItemManager::Update(f32 delta) {
    for (std::size_t i = 0; i < m_fishcards.size();) {
        if (!m_fishcards[i].Update(delta)) {
            ++i;
            continue;
        }
        m_fishcards[i].m_gocard->SetActive(false);
        // The node has to be saved before its entry is removed. The index then stays put, because
        // another card may now stand there.
        m_cachcards.push_back(m_fishcards[i].m_gocard);
        Utility::ListRemoveAt(m_fishcards, i);
    }
}

void DropItemManager::Clear() {
    for (const DropCardItem& flying : std::exchange(m_fishcards, {})) {
        if (flying.m_gocard) {
            flying.m_gocard->SetActive(false);
            m_cachcards.push_back(flying.m_gocard);
        }
    }
}

void DropItemManager::ShutDown() {
    // Flying cards join the spare ones first, so one loop destroys them all.
    for (const DropCardItem& flying : std::exchange(m_fishcards, {}))
        m_cachcards.push_back(flying.m_gocard);
    for (const Ref<Node>& card : std::exchange(m_cachcards, {})) {
        if (card)
            card->Destroy();
    }
}
