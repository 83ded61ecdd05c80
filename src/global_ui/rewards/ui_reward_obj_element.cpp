#include "global_ui/rewards/ui_reward_obj_element.h"

#include "base/not_built_yet.h"
#include "core/game_tools.h"
#include "engine/scene/bindings.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRewardObjElement);

void UIRewardObjElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_IconSprite);
    BIND_FIELD(m_NumLabel);
    BIND_FIELD(mName);
    BIND_FIELD(m_Effect);
}

void UIRewardObjElement::OnCreate() {
    if (!m_IconSprite)
        m_IconSprite = GetNode().Get<Sprite>();
    if (!m_NumLabel)
        m_NumLabel = GetNode().GetInChildren<Label>();
}

void UIRewardObjElement::SetSprite(std::string_view spriteName) {
    m_IconSprite->SetSprite(spriteName);
}

void UIRewardObjElement::SetSpriteSize(f32 width, f32 height) {
    m_IconSprite->SetSize({width, height});
}

void UIRewardObjElement::SetNumText(std::string_view text) {
    const bool belowIcon = m_NumLabel->GetNode().Name() == "RewardNumLabel";
    m_NumLabel->SetText(std::string(belowIcon ? "\n" : "").append(text));
}

void UIRewardObjElement::SetName(std::string_view name) {
    if (mName)
        mName->SetText(name);
}

void UIRewardObjElement::SetItemID(u32 itemId) {
    if (itemId == 0)
        return;
    ItemID = itemId;
    if (!m_IconSprite)
        return;
    m_IconSprite->GetNode().GetOrAdd<HitArea>();
    GameTools::RegisterButton(m_IconSprite->GetNode(), "", this, [] {
        // Close it if it is open; else open it with ItemID and m_IconSprite.
        NotBuiltYet("UIItemInformationWnd::ShowItemInformation", Tell::Player);
    });
}

void UIRewardObjElement::PlayEffect() {
    if (!m_Effect)
        return;
    m_Effect->SetActive(false);  // Particles start whenever they are shown.
    m_Effect->SetActive(true);
}
