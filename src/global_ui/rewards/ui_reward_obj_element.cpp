/*
 * Fills one reward cell with an icon, a count and, where the layout has them, a name and a
 * highlight. The layout binds the parts, and OnCreate looks for the icon and the count if they
 * were left unbound. The setters can then be called again and again on the same cell, which lets a
 * window reuse it for another item.
 */
#include "global_ui/rewards/ui_reward_obj_element.h"

#include "core/game_tools.h"
#include "engine/render/picture.h"
#include "engine/scene/bindings.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRewardObjElement);

namespace {

// The medals are drawn from the cards' sheet.
constexpr std::string_view MedalIcon = "200";
constexpr std::string_view CardSheet = "Atlas/fuka";
constexpr std::string_view MedalCard = "67";

// Searches the sheet by name from the start. A missing picture is reported as a content error and
// answered with null, which the caller has to handle.
const Picture* FindOnSheet(std::string_view sheet, std::string_view name) {
    for (const Picture* picture : Pictures::OfAtlas(sheet)) {
        if (picture->name == name)
            return picture;
    }
    ContentError("The sheet {} has no picture {}", sheet, name);
    return nullptr;
}

}  // namespace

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

// Any other name goes back to the icon's own pictures, so that a cell that showed medals can show the next reward.
void UIRewardObjElement::SetSprite(std::string_view spriteName) {
    if (spriteName != MedalIcon)
        return m_IconSprite->SetSprite(spriteName);
    const Picture* card = FindOnSheet(CardSheet, MedalCard);
    // Without the card the icon gets an empty picture, so no picture of an earlier reward stays
    // behind.
    m_IconSprite->SetPicture(card ? *card : Picture());
}

void UIRewardObjElement::SetSpriteSize(f32 width, f32 height) {
    m_IconSprite->SetSize({width, height});
}

void UIRewardObjElement::SetNumText(std::string_view text) {
    // A label of this name gets a line break before its text, which moves the count one line down:
    // "5" is set as "\n5".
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
    // The id is kept even when there is no icon to tap.
    ItemID = itemId;
    if (!m_IconSprite)
        return;
    m_IconSprite->GetNode().GetOrAdd<HitArea>();
    // The handler reads ItemID at the time of the tap, so it shows the tip of the id set last.
    OnClick(this, m_IconSprite->GetNode(), "", [this] { UIItemInformationWnd::Toggle(ItemID, m_IconSprite); });
}

void UIRewardObjElement::PlayEffect() {
    if (!m_Effect)
        return;
    m_Effect->SetActive(false);  // Particles start whenever they are shown.
    m_Effect->SetActive(true);
}
