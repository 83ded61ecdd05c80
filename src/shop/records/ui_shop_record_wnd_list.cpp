// The records' list: the rows of the tab shown, and the next page asked for once the list is dragged to its end.
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"

namespace {

// The list has been dragged to its end when its last row is in view, or less than a unit below it.
bool IsAtEnd(const ScrollView& view) {
    return view.Offset().y >= view.Limits().Max().y - 1;
}

}  // namespace

void UIShopRecordWnd::ClearGrid() {
    m_Gird->DestroyChildren();
}

void UIShopRecordWnd::AddRows(std::span<const tagRoleExchangeInfo> records, bool itemTab) {
    for (const tagRoleExchangeInfo& record : records) {
        const Ref<Node> row = m_Item->Clone(m_Gird);
        row->SetName(std::to_string(record.ID));
        row->SetScale(1);
        row->SetActive(true);
        row->Get<UIShopRecordElement>()->SetInfo(record, itemTab);
    }
    m_Gird->Get<Grid>()->ArrangeLater();
}

void UIShopRecordWnd::UpdateExchangeEntityData(std::span<const tagRoleExchangeInfo> records) {
    if (!isInEntity)
        return;
    AddRows(records, false);
    if (!records.empty())
        NoneItem->SetActive(false);
}

void UIShopRecordWnd::UpdateExchangeItemData(std::span<const tagRoleExchangeInfo> records) {
    if (isInEntity)
        return;
    AddRows(records, true);
    if (!records.empty())
        NoneItem->SetActive(false);
}

// The page counters wrap as the protocol's byte does, and a tab keeps its own.
void UIShopRecordWnd::OnScrollViewDragEnd() {
    if (!IsAtEnd(*m_ScrollView))
        return;
    if (isInEntity)
        PlayerRole::Instance().EntityManager().RequestExchangeEntityList(++mFilp);
    else
        PlayerRole::Instance().EntityManager().RequestExchangeItemList(++mIndex);
}
