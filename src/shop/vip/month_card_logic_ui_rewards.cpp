// The month card's reward list: a cell for each item that the card gives every day.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "shop/vip/month_card_logic_ui.h"

std::string MonthCardCountText(u32 count) {
    return GameTools::GetBitNumberWNumFont("X", count, 10000, 0, "0000");
}

// Clones the hidden template into the grid, so the copy has to be switched on and given its scale
// and position here. The template lies beside the grid, not in it, and so survives ClearGrid.
void MonthCardLogicUI::AddRewardCell(const tagItemOnce& item) {
    const tagItemConfig* itemConfig = FishConfig::Instance().FindItem(item.ItemID);
    const Ref<Node> cell = m_RewardIcon->Clone(m_RewardGrid);
    cell->SetActive(true);
    cell->SetScale(1);
    cell->SetPosition(Vec3(0));
    const Ref<UIRewardObjElement> element = cell->Get<UIRewardObjElement>();
    // An item that the configuration does not know still gets a cell, with its ID as the sprite's
    // name: item 1001 asks for "1001".
    element->SetSprite(itemConfig ? itemConfig->ItemIcon : std::to_string(item.ItemID));
    element->SetNumText(MonthCardCountText(item.ItemSum));
    element->SetItemID(item.ItemID);
}

void MonthCardLogicUI::ClearGrid() {
    m_RewardGrid->DestroyChildren();
}
