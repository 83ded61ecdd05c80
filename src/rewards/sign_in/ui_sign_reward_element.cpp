/*
 * Puts the looks of one sign-in day on its widgets. Each setter changes one aspect and stores
 * nothing besides, so the caller has to set every aspect again when the day's state changes.
 */
#include "rewards/sign_in/ui_sign_reward_element.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UISignRewardElement);

void UISignRewardElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_BgSprite);
    BIND_FIELD(m_GetState);
    BIND_FIELD(m_DayLabel);
    BIND_FIELD(rewardNumText);
    BIND_FIELD(rewardIcon);
    BIND_FIELD(m_Today);
}

void UISignRewardElement::OnCreate() {
    // Without a bound background, the sprite on the element's own node serves as one.
    if (!m_BgSprite)
        m_BgSprite = GetNode().Get<Sprite>();
}

void UISignRewardElement::SetReward(const std::vector<tagItemOnce>& items) {
    // An empty list and an unknown item end the same way, with item null.
    const tagItemOnce* first = At(items, 0);
    const tagItemConfig* item = first ? FishConfig::Instance().FindItem(first->ItemID) : nullptr;
    // Icon and number are switched before the return, so a cell filled earlier does not go on
    // showing its old reward.
    rewardIcon->GetNode().SetActive(item != nullptr);
    rewardNumText->GetNode().SetActive(item != nullptr);
    if (!item)
        return;
    rewardIcon->SetSprite(item->ItemIcon);
    rewardNumText->SetText(Format("×{0}", first->ItemSum));
}

void UISignRewardElement::SetMask(bool masked) {
    // Only the icon fades; the number, the day's name and the background keep their strength.
    rewardIcon->SetAlpha(masked ? 0.45f : 1.0f);
}

void UISignRewardElement::SetDayNumLabelColor(Color color) {
    m_DayLabel->SetColor(color);
}

void UISignRewardElement::SetRewardNumLabelColor(Color color) {
    rewardNumText->SetColor(color);
}

void UISignRewardElement::SetBgSprite(std::string_view spriteName) {
    m_BgSprite->SetSprite(spriteName);
}

void UISignRewardElement::SetState(bool signed_) {
    m_GetState->SetActive(signed_);
}

void UISignRewardElement::SetDayLabel(i32 day) {
    // Day 3 shows the string stored under "VD_day_3".
    m_DayLabel->SetText(StringTable::GetString(Format("VD_day_{0}", day)));
}

std::string UISignRewardElement::getDayLabel() const {
    return m_DayLabel->Text();
}

void UISignRewardElement::SetToday(bool today) {
    m_Today->SetActive(today);
}
