/*
 * Shows a placeholder row in one of two looks chosen by isInDeleteView, and keeps its tick in
 * isNeedDelete. The owner sets the flags first, then calls the update again after each change.
 */
#include "social/mail/ui_mail_list_item_element.h"

#include "social/widget_setters.h"
#include "ui/controls/toggle.h"

std::span<const WidgetField<UIMailListItemElement>> UIMailListItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIMailListItemElement> widgets[]{
        OptionalWidgetAt<&UIMailListItemElement::m_CoinIcon>("CoinIcon"),
        OptionalWidgetAt<&UIMailListItemElement::m_MailTime>("MailTime"),
        OptionalWidgetAt<&UIMailListItemElement::m_IsSelectButton>("IsSelectButton"),
    };
    return widgets;
}

void UIMailListItemElement::UpdateMailListItem(Ref<Node> row) {
    // Only the first call binds, so the toggle gets one listener however often the row is
    // refreshed; a node passed later is ignored.
    if (!m_BaseWndObject) {
        m_BaseWndObject = row;
        BindWidgets(*this, *row);
        if (m_IsSelectButton)
            m_IsSelectButton->Changed.Add(this, [this](bool on) { isNeedDelete = on; });
    }
    SocialWidgets::Activate(m_CoinIcon, !isInDeleteView);
    SocialWidgets::Activate(m_MailTime, !isInDeleteView);
    if (m_IsSelectButton) {
        m_IsSelectButton->GetNode().SetActive(isInDeleteView);
        // The box is set from the stored tick, so the choice outlasts leaving the delete view.
        m_IsSelectButton->SetOn(isNeedDelete);
    }
}
