// A VIP level's page: its description, its privileges as lines, its cannon and the cells of its reward.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "player/roles/role_me.h"
#include "shop/vip/vip_logic_ui.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Added to a launcher's ID to name its picture: launcher 5 has the sprite "1305".
constexpr u32 CannonPictureBase = 1300;

}  // namespace

// Turns to the page of a level. The arrows and the level's number are set before the level is
// looked up, so a level without an entry still gets these, with an empty list of privileges.
void VIPLogicUI::SetShowVIPInfo(int level) {
    const tagRoleVipConfig& config = FishConfig::Instance().m_VipConfig;
    vipCount = level;
    const Ref<Node>& left = m_LeftArrow;
    const Ref<Node>& right = m_RightArrow;
    left->SetActive(true);
    right->SetActive(true);
    // Below level 2 there is no page to the left, and from the highest level on none to the right.
    // With a maximum of 10, page 1 hides the left arrow, page 10 the right one, and page 5 shows
    // both.
    if (vipCount < 2) {
        left->SetActive(false);
    } else if (vipCount >= config.MaxVipLevel) {
        vipCount = config.MaxVipLevel;
        right->SetActive(false);
    }
    m_VipLevel->SetText(std::to_string(level));
    // The icon shows the player's own level, whichever page is open.
    m_VIPIconSprite->SetSprite("vip" + std::to_string(Me().GetVipLevel()));
    ClearRewardGrid();
    // The range is tested before the cast, because a u8 would wrap: level 256 would otherwise find
    // the entry of level 0.
    const tagVipOnce* entry = level >= 0 && level <= 255 ? Find(config.VipMap, static_cast<u8>(level)) : nullptr;
    if (!entry)
        return;
    if (!entry->VipDec.empty())
        m_VipDecLabel->SetText(entry->VipDec);
    for (const std::string& line : entry->CurrceyLevel.VipDec)
        if (!line.empty())
            AddRewardLine(line);
    m_RewardGrid->Get<Grid>()->ArrangeLater();
    // A level may allow several launchers; the picture is that of the first one in the container.
    if (!entry->CurrceyLevel.CanUseLauncher.empty())
        GunPos->SetSprite(std::to_string(entry->CurrceyLevel.CanUseLauncher.begin()->first + CannonPictureBase));

    if (const std::optional<tagRewardOnce> reward =
            FishConfig::Instance().GetRewardOnceByID(entry->CurrceyLevel.RewardID))
        ShowRewardCells(*reward);
    mGrid->Get<Grid>()->ArrangeLater();
}

// Takes the label that has waited longest, or clones the template when none waits. Both ways then
// run through the same steps, since a waiting label was hidden and moved out of the grid by
// ClearRewardGrid.
void VIPLogicUI::AddRewardLine(const std::string& text) {
    Ref<Label> label;
    if (!mCachedLabel.empty()) {
        label = mCachedLabel.front();
        mCachedLabel.erase(mCachedLabel.begin());
    } else {
        label = m_RewardLabelItem->Clone(m_RewardGrid)->Get<Label>();
    }
    label->SetText(text);
    label->GetNode().SetParent(m_RewardGrid);
    label->GetNode().SetScale(1);
    label->GetNode().SetActive(true);
    mNowUseLabel.push_back(label);
}

// Puts the page's lines away for reuse. They are moved to the window's own node so that the grid
// holds just the lines of the page on show.
void VIPLogicUI::ClearRewardGrid() {
    for (const Ref<Label>& label : mNowUseLabel) {
        label->GetNode().SetActive(false);
        label->GetNode().SetParent(mTranform);
        mCachedLabel.push_back(label);
    }
    mNowUseLabel.clear();
}

// Hides the cells first, then switches on as many as the reward has items. After a reward of 5
// items, one of 3 leaves two cells hidden, and one of 6 clones a single new cell.
void VIPLogicUI::ShowRewardCells(const tagRewardOnce& reward) {
    for (const Ref<UIRewardObjElement>& cell : allReawrd)
        cell->GetNode().SetActive(false);
    for (std::size_t index = 0; index < reward.RewardItemVec.size(); ++index) {
        const tagItemOnce& item = reward.RewardItemVec[index];
        // The index rises by one each time, so it is never more than one cell ahead and a single
        // clone is enough.
        if (index >= allReawrd.size())
            allReawrd.push_back(mItem->Clone(mGrid)->Get<UIRewardObjElement>());
        Node& node = allReawrd[index]->GetNode();
        node.SetParent(mGrid);
        node.SetPosition(Vec3(0));
        node.SetScale(1);
        node.SetActive(true);
        allReawrd[index]->SetSprite(std::to_string(item.ItemID));
        allReawrd[index]->SetNumText(GameTools::GetUnitWNumber(item.ItemSum));
        allReawrd[index]->SetItemID(item.ItemID);
    }
}
