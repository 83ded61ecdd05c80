// The first-charge gift: a cell for each item of its reward, packs left out.
#include "base/containers.h"
#include "config/fish_config.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "shop/offers/offer_support.h"
#include "shop/offers/offer_windows.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<UIFirstPunchWnd::GiftCell>> UIFirstPunchWnd::GiftCell::DeclaredWidgets() {
    static constexpr WidgetField<GiftCell> widgets[]{
        WidgetAt<&GiftCell::Count>("Label"),
    };
    return widgets;
}

void UIFirstPunchWnd::ShowGift() {
    mitem->SetActive(false);
    const FishConfig& config = FishConfig::Instance();
    const auto reward = config.GetRewardOnceByID(GiftRewardID);
    // Without a reward the loop runs over an empty list, and the window stands without cells.
    for (const tagItemOnce& gift : reward ? reward->RewardItemVec : std::vector<tagItemOnce>{}) {
        const tagItemConfig* known = config.FindItem(gift.ItemID);
        // The break drops all that follows, known or not: with the second of four items unknown,
        // only the first gets a cell.
        if (!known)
            break;  // The list is cut short where an item is unknown.
        if (known->ItemTypeID == EItemType::IT_Package)
            continue;
        AddGiftCell(gift);
    }
    // Arranging waits until after the loop, so that one pass covers all the cells.
    Rewards->Get<Grid>()->ArrangeLater();
}

void UIFirstPunchWnd::AddGiftCell(const tagItemOnce& gift) {
    // The copy is made from the hidden pattern, so it has to be activated, and its scale and
    // position are reset before the grid places it.
    const Ref<Node> cell = mitem->Clone(Rewards);
    cell->SetName(std::to_string(gift.ItemID));
    cell->SetActive(true);
    cell->SetScale(1);
    cell->SetPosition(Vec3(0));
    GiftCell counted;
    // Binding starts from the cell and not from the window, so "Label" is looked up in this copy.
    // The struct is needed only until the count is written.
    BindWidgets(counted, *cell);
    counted.Count->SetText(std::to_string(gift.ItemSum));
    const Ref<UIRewardObjElement> element = cell->Get<UIRewardObjElement>();
    element->SetSprite(std::to_string(gift.ItemID));
    element->SetNumText(OfferCountText(gift.ItemSum));
    element->SetItemID(gift.ItemID);
}
