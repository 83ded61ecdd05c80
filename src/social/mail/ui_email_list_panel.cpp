// The mailbox's second layout, which lists placeholders without mail data: eight rows, a delete view and the details
// of a row.
#include "core/windows/windows_manager.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "social/mail/ui_email_wnd.h"
#include "social/widget_setters.h"

using SocialWidgets::Activate;
using SocialWidgets::ArrangeGrid;

void UIEmailWnd::UpdateMailAllList() {
    if (!m_ListGrid || !m_ListItem)
        return;
    // The nodes and the row objects go together, so that no row is kept for a node that has been
    // destroyed.
    m_ListGrid->DestroyChildren();
    ListRows.clear();
    constexpr int Rows = 8;
    for (int i = 0; i < Rows; ++i) {
        const Ref<Node> copy = m_ListItem->Clone(m_ListGrid);
        copy->SetPosition({0, 0, 0});
        copy->SetScale(1);
        copy->SetActive(true);
        // The handler is given no row index: whichever row is pressed, the same details open.
        OnClick(copy, [this] { UpdateMailInfo(); });
        auto row = std::make_shared<UIMailListItemElement>();
        // Both flags are set before UpdateMailListItem, so that it can draw the row by them.
        row->isInDeleteView = isInDeleteView;
        row->isNeedDelete = isAllSelect;
        row->UpdateMailListItem(copy);
        ListRows.push_back(std::move(row));
    }
    ArrangeGrid(m_ListGrid);
}

void UIEmailWnd::UpdateMailInfo() {
    Activate(m_MailListPanel, false);
    Activate(m_MailInfoPanel, true);
    // The panels have changed places by now, so a layout without the reward row still shows the
    // details.
    if (!m_InfoRewardGrid || !m_InfoRewardItem)
        return;
    m_InfoRewardGrid->DestroyChildren();
    m_InfoRewardItem->Clone(m_InfoRewardGrid)->SetActive(true);
    ArrangeGrid(m_InfoRewardGrid);
}

void UIEmailWnd::ManageMailClick() {
    // The flag comes before the rebuild because each row copies it when it is made.
    isInDeleteView = true;
    UpdateMailAllList();
    Activate(m_ManageButton, false);
    Activate(m_SelectAllButton, true);
    Activate(m_DeleteSelectedButton, true);
}

void UIEmailWnd::AllSelectMailClick() {
    // A second press rebuilds the same marked list; DeleteMailClick is what clears the mark.
    isAllSelect = true;
    UpdateMailAllList();
}

// Ends the delete view: both flags are cleared before the rebuild, so the eight new rows come out
// unmarked, and the manage button takes the place of the other two.
void UIEmailWnd::DeleteMailClick() {
    isInDeleteView = false;
    isAllSelect = false;
    UpdateMailAllList();
    Activate(m_ManageButton, true);
    Activate(m_SelectAllButton, false);
    Activate(m_DeleteSelectedButton, false);
}

void UIEmailWnd::BackMailListClick() {
    // The list is not rebuilt, so its rows come back as they were left.
    Activate(m_MailListPanel, true);
    Activate(m_MailInfoPanel, false);
}

void UIEmailWnd::GetRewardClick() {
    WindowsManager::Instance().Open<GetRewardWnd>();
}
