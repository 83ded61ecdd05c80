// The web mailbox's list: a row for each mail, the buttons of its delete view, and a mail opened from its row.
#include "player/managers/requests.h"
#include "social/mail/ui_email_new_wnd.h"
#include "social/widget_setters.h"

using SocialWidgets::Activate;

// An empty list hides all four buttons; otherwise the manage button and the delete view's three
// take turns.
void UIEmailNewWnd::ShowListButtons() {
    const bool empty = mailsList.empty();
    if (m_NoData)
        m_NoData->SetActive(empty);
    Activate(m_ManageButton, !empty && !isInDeleteView);
    for (const Ref<Node>& button : {m_ListBackButton, m_SelectAllButton, m_DeleteButton})
        Activate(button, !empty && isInDeleteView);
}

// Each row copies the view and selection flags when it is made, so a change of either shows only
// after another call.
void UIEmailNewWnd::UpdateMailAllList(bool removeFirst) {
    if (!m_Grid || !m_Item)
        return;
    if (removeFirst) {
        m_Grid->DestroyChildren();
        m_Rows.clear();
    }
    for (const auto& mail : mailsList) {
        const Ref<Node> copy = m_Item->Clone(m_Grid);
        copy->SetPosition({0, 0, 0});
        copy->SetScale(1);
        copy->SetActive(true);
        // The press handler below holds the mail by shared pointer, so the mail lives as long as
        // its row can be pressed, even if mailsList lets it go.
        auto row = std::make_shared<UIMailListItemNewElement>();
        ::OnClick(this, copy, {}, HeldPress("the mail opens over the list, which takes the second press"),
                  [this, mail] { OpenMail(mail); });
        row->isInDeleteView = isInDeleteView;
        // A mail's own mark counts only in the delete view, while isAllSelect marks each row
        // whatever the mail says.
        row->isNeedDelete = isAllSelect || (isInDeleteView && mail->isNeedDelete);
        row->model = mail;
        row->UpdateMailListItem(copy);
        m_Rows.push_back(std::move(row));
    }
    SocialWidgets::ArrangeGrid(m_Grid);
}

void UIEmailNewWnd::OpenMail(const std::shared_ptr<MailInfoModel>& mail) {
    // In the delete view a press on a row must not take the player away from the list.
    if (isInDeleteView)
        return;
    if (m_ListPanel)
        m_ListPanel->SetActive(false);
    if (m_InfoPanel)
        m_InfoPanel->SetActive(true);
    // UpdateMailInfo reads the mail from this field, so it is set first.
    currentDetailModel = mail;
    UpdateMailInfo();
    // A mail already read sends no request when it is opened again.
    if (!mail->IsRead())
        SendOperateMailPost(MarkRead, {mail});
}
