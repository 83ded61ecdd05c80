// The wheel's eight slots: what each shows of its prize, kept upright as the wheel turns, and the glow of the slot
// that the wheel stops at.
#include "base/containers.h"
#include "base/format.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Vec3 GoodsBadgeCorner{34, 30, 0};  // From the prize's picture, upper right.

}  // namespace

std::span<const WidgetField<HallLucky::PrizeParts>> HallLucky::PrizeParts::DeclaredWidgets() {
    static constexpr WidgetField<PrizeParts> widgets[]{
        // The prize, and the badge of goods.
        WidgetAt<&PrizeParts::Icon>("icon"),
        WidgetAt<&PrizeParts::Badge>("entity"),
        WidgetAt<&PrizeParts::Picture>("icon"),
        WidgetAt<&PrizeParts::Amount>("icon/num"),
        // The empty picture, and the glow of the winning slot.
        WidgetAt<&PrizeParts::Empty>("none"),
        WidgetAt<&PrizeParts::Glow>("s"),
        // What plays while the slot is lit.
        WidgetAt<&PrizeParts::IconTween>("icon"),
        WidgetAt<&PrizeParts::BadgeTween>("entity"),
        WidgetAt<&PrizeParts::GlowTween>("s"),
    };
    return widgets;
}

void HallLucky::PrizeParts::Show(const std::optional<tagItemOnce>& prize, bool goods) {
    Icon->SetActive(prize.has_value());
    Empty->SetActive(!prize);
    Badge->SetActive(prize && goods);
    if (prize) {
        Picture->SetSprite(LuckyRules::IconOf(prize->ItemID));
        Amount->SetText(Format("X{0}", prize->ItemSum));
    }
}

// Like the seats of a big wheel.
void HallLucky::PrizeParts::KeepUpright() {
    if (!Icon)
        return;
    Icon->SetWorldRotation(Quat{1, 0, 0, 0});
    if (Badge) {
        Badge->SetWorldRotation(Quat{1, 0, 0, 0});
        Badge->SetWorldPosition(Icon->ToWorld(GoodsBadgeCorner));
    }
}

void HallLucky::PrizeParts::StopTweens() {
    for (const Ref<Tween>& tween : {IconTween, BadgeTween, GlowTween})
        if (tween)
            tween->Stop();
    Glow->SetActive(false);
}

void HallLucky::PrizeParts::Light() {
    for (const Ref<Tween>& tween : {IconTween, GlowTween})
        if (tween)
            tween->Restart();
    Glow->SetActive(true);
}

void HallLucky::BuildSlots() {
    for (const auto& [slotId, slot] : LuckyRules::Wheel().m_Lucky)
        m_Keys.push_back(slotId);
    for (std::size_t position = 0; position < SlotCount; ++position) {
        m_Slots[position] = m_SlotsNode->Find(std::to_string(position + 1));
        BindWidgets(m_Prizes[position], *m_Slots[position]);
        // A wheel configured with fewer slots shows the rest empty; no id is made up for them.
        if (const u16* slotId = At(m_Keys, position))
            luck[*slotId] = m_Slots[position];
        DrawSlot(position);
    }
}

void HallLucky::DrawSlot(std::size_t position) {
    const u16* slotId = At(m_Keys, position);
    const tagLuckyRoullete* config = slotId ? Find(LuckyRules::Wheel().m_Lucky, *slotId) : nullptr;
    const std::optional<tagItemOnce> prize = config ? LuckyRules::FirstItemOf(config->RewardID) : std::nullopt;
    // A slot whose reward the configuration does not hold shows as empty, like one that is not configured.
    m_Prizes[position].Show(prize, config && config->Type != static_cast<u8>(LuackyType::Reward));
}

// After the wheel's tween has turned it this frame.
void HallLucky::OnLateUpdate(f32 /*delta*/) {
    for (PrizeParts& prize : m_Prizes)
        prize.KeepUpright();
}
