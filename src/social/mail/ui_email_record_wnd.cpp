/*
 * Pages through the item manager's list of records, which it reads through a pointer and does not
 * own. ShowInfo draws a page into a fixed set of rows; Previous and Next move FlipIndex, and Next
 * asks the manager for more when the held records run out. The reply comes back through the
 * overload of UpdateEmailRecordData that takes records.
 */
#include "social/mail/ui_email_record_wnd.h"

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "social/mail/ui_email_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIEmailRecordWnd);

std::span<const WidgetField<UIEmailRecordWnd>> UIEmailRecordWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIEmailRecordWnd> widgets[]{
        WidgetAt<&UIEmailRecordWnd::m_NoneItem>("Bg/NoneItem"),
        WidgetAt<&UIEmailRecordWnd::m_Grid>("Grid"),
        WidgetAt<&UIEmailRecordWnd::m_Item>("Item"),
        WidgetAt<&UIEmailRecordWnd::m_Flip>("Flip"),
        WidgetAt<&UIEmailRecordWnd::m_FlipIndex>("Flip/Flipindex"),
        ClickAt<&UIEmailRecordWnd::Previous>("Flip/left"),
        RepeatsAt<&UIEmailRecordWnd::Next>("Flip/right", "a pager: each press turns one page"),
        ClickAt<&CloseWindowOf<UIEmailRecordWnd>>("Close"),
    };
    return widgets;
}

void UIEmailRecordWnd::OnCreate() {
    mInstance = this;
    BindWidgets(*this);
}

// Closing hides this window without destroying it, so its fields outlive a showing and are set
// back here.
void UIEmailRecordWnd::OnShow() {
    FlipIndex = 1;
    Flipcount = 4;
    // The list starts again from its first page, so a request left from the last showing must not turn it.
    IsSeng = false;
    UpdateEmailRecordData();
}

void UIEmailRecordWnd::OnHide() {
    PlayerRole::Instance().ItemManager().m_EmailRecordListClear();
    // OpenRecords turned the mailbox's node off; it comes back here if the mailbox still exists.
    if (const auto mailbox = UIEmailWnd::Instance)
        mailbox->GetNode().SetActive(true);
}

void UIEmailRecordWnd::UpdateEmailRecordData() {
    recordList = &PlayerRole::Instance().ItemManager().EmailRecordList();
    ShowInfo(FlipIndex);
}

void UIEmailRecordWnd::UpdateEmailRecordData(std::span<const tagRoleSendItem>) {
    // Next leaves IsSeng on when it asks for more, and the page turns once the reply is in, from
    // page 3 to page 4, say. With IsSeng off, the page shown is drawn again.
    if (IsSeng)
        ++FlipIndex;
    recordList = &PlayerRole::Instance().ItemManager().EmailRecordList();
    ShowInfo(FlipIndex);
}

void UIEmailRecordWnd::ShowInfo(u8 page) {
    const bool empty = !recordList || recordList->empty();
    if (m_NoneItem)
        m_NoneItem->SetActive(empty);
    if (m_Flip)
        m_Flip->SetActive(!empty);
    if (m_FlipIndex)
        m_FlipIndex->SetText(ToText(page));
    if (!m_Grid || !m_Item)
        return;
    // The rows are cloned on the first call and refilled afterwards, so turning pages makes no new
    // nodes.
    while (tmpObj.size() < Flipcount) {
        const Ref<Node> copy = m_Item->Clone(m_Grid);
        copy->SetPosition({0, 0, 0});
        copy->SetScale(1);
        auto row = std::make_shared<UIEmailRecordElement>();
        row->Init(copy);
        tmpObj.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < tmpObj.size(); ++i) {
        // Page 2 with 6 records: rows 0 and 1 take records 4 and 5, and rows 2 and 3 are hidden.
        // Page 0 would wrap the unsigned index, hence the test on page; empty is tested first
        // because recordList may be null.
        const std::size_t index = (page - 1u) * Flipcount + i;
        const bool held = !empty && page > 0 && index < recordList->size();
        tmpObj[i]->m_BaseWndObject->SetActive(held);
        if (held)
            tmpObj[i]->SetInfo((*recordList)[index]);
    }
    m_Grid->SetActive(true);
    if (const auto grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void UIEmailRecordWnd::Previous() {
    if (FlipIndex > 1)
        ShowInfo(--FlipIndex);
}

void UIEmailRecordWnd::Next() {
    if (!recordList || recordList->empty())
        return;
    if (FlipIndex < LastPage) {
        // Rounds up: 8 records make (8 + 3) / 4 = 2 pages, and 9 make 3.
        const std::size_t pages = (recordList->size() + Flipcount - 1) / Flipcount;
        if (FlipIndex < pages) {
            IsSeng = false;
            ShowInfo(++FlipIndex);
            return;
        }
        // With no further page held, a press asks for more; if IsSeng is already on, it falls
        // through to the tip. At LastPage nothing is asked for.
        if (!IsSeng) {
            PlayerRole::Instance().ItemManager().RequestEmailRecord(1);
            IsSeng = true;
            return;
        }
    }
    ShowKeyTip("ohtertext144", 2);
}
