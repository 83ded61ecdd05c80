// The forge's materials: the four gems that a rate takes and the rough stones that make it certain, each counted
// against what the next rate needs, and the check mark that puts the stones to use.
#include "base/containers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The check mark is always drawn; its alpha carries whether the stones are used.
constexpr f32 StonesUsed = 1;
// One step of an 8-bit alpha above zero: too faint to notice, yet not fully transparent.
constexpr f32 StonesUnused = 1.0f / 255;
constexpr f32 TipSeconds = 3;

}  // namespace

// Index 4, which is MaterialCount, gives the stones' label. Nothing checks the bound, so callers
// must stay within 0 to 4, and within 0 to 3 for GemIcon.
Ref<Label>& UIForgeWnd::MaterialLabel(std::size_t index) {
    Ref<Label>* const labels[]{&m_Material1Label, &m_Material2Label, &m_Material3Label, &m_Material4Label,
                               &m_StonesLabel};
    return *labels[index];
}

Ref<Sprite>& UIForgeWnd::GemIcon(std::size_t index) {
    Ref<Sprite>* const icons[]{&m_Gem1Icon, &m_Gem2Icon, &m_Gem3Icon, &m_Gem4Icon};
    return *icons[index];
}

// Empty both when there is no bag and when OnlyID names no stack in it. A caller that must tell
// the two apart has to test the bag itself, as OnForgeClick does.
std::optional<u32> UIForgeWnd::Held(std::size_t slot) const {
    const RoleItem::Stacks* stacks = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const tagItemInfo* stack = stacks ? Find(*stacks, OnlyID[slot]) : nullptr;
    return stack ? std::optional(stack->ItemSum) : std::nullopt;
}

void UIForgeWnd::FindMaterialStacks() {
    for (std::size_t gemSlot = 0; gemSlot < MaterialCount; ++gemSlot)
        OnlyID[gemSlot] = UIBagWnd::GetItemOnlyID(AtOr(BulletSetting::Material_ids, gemSlot));
    OnlyID[MaterialCount] = UIBagWnd::GetItemOnlyID(BulletSetting::rough_id);
}

void UIForgeWnd::ShowGemIcons() {
    for (std::size_t gemSlot = 0; gemSlot < MaterialCount; ++gemSlot) {
        const tagItemConfig* gem = FishConfig::Instance().FindItem(AtOr(BulletSetting::Material_ids, gemSlot));
        // The layout may lack an icon and the configuration may lack the gem; in either case the
        // slot is left as it is.
        if (const Ref<Sprite>& icon = GemIcon(gemSlot); icon && gem)
            icon->SetSprite(gem->ItemIcon);
    }
}

// A gem without a stack counts as 0, so none held with 20 needed reads 0/20.
void UIForgeWnd::ShowMaterials() {
    for (std::size_t gemSlot = 0; gemSlot < MaterialCount; ++gemSlot)
        MaterialLabel(gemSlot)->SetText(Format("{0}/{1}", Held(gemSlot).value_or(0), needMaterial));
}

// Besides drawing, this sets m_stoneNum, which OnUseStone and OnForgeClick go by, so it has to run
// whenever the bag or the rate has changed.
void UIForgeWnd::ShowStones(const BagRules::ForgeTables& tables, bool allUnlocked) {
    const std::optional<u32> usable = BagRules::StonesFor(tables, m_rateIndex);
    Label& stonesLabel = *MaterialLabel(MaterialCount);
    if (const auto stones = Held(MaterialCount)) {
        m_stoneNum = *stones;
        if (!allUnlocked) {
            stonesLabel.SetText(Format("{0}/{1}", m_stoneNum, usable.value_or(0)));
            m_ProgressBar->SetValue(BagRules::StoneShare(m_stoneNum, usable));
            // With 3 stones held and 5 needed the label reads 3/5 and the mark goes off. With 5 or
            // more the mark stays as the player set it.
            if (m_stoneNum < usable.value_or(0))
                SetUsesStones(false);
        } else {
            m_ProgressBar->SetValue(0);
            stonesLabel.SetText(Format("{0}/O", m_stoneNum));
        }
    } else {
        // None left: the count and the check mark must not promise stones that are gone.
        m_stoneNum = 0;
        SetUsesStones(false);
        m_ProgressBar->SetValue(0);
        stonesLabel.SetText(Format("{0}/{1}", 0, allUnlocked ? 0 : usable.value_or(0)));
    }
}

// The choice is kept nowhere but in the sprite's alpha, and only exactly 1 counts as used.
// Anything else that changed this alpha, such as a fade, would also change whether stones are
// sent.
bool UIForgeWnd::UsesStones() const {
    return CheckMark->Alpha() == StonesUsed;
}

void UIForgeWnd::SetUsesStones(bool used) {
    CheckMark->SetAlpha(used ? StonesUsed : StonesUnused);
}

void UIForgeWnd::OnUseStone() {
    if (m_rateIndex >= BulletSetting::BulletRate.size()) {
        SetUsesStones(false);
        return ShowKeyTip("VD_ForgeFailed2", TipSeconds);
    }
    // Too few stones switch the mark off instead of toggling it. A rate without a figure counts as
    // needing 0, so it is not refused here.
    if (m_stoneNum < BagRules::StonesFor(Tables(), m_rateIndex).value_or(0)) {
        GlobalAudioMgr::Instance().PlayOrdianryMusic(Audio::OrdianryMusic::ForgeFailedMaterial);
        return SetUsesStones(false);
    }
    SetUsesStones(!UsesStones());
}
