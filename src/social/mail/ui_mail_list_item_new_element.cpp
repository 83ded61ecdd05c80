/*
 * Shows a web mail's model in a list row, as a normal row or with a box to tick. The owner sets
 * the model and the flags before each update. A tick travels from the toggle to the row and on to
 * the model, where it can be read without the row.
 */
#include "social/mail/ui_mail_list_item_new_element.h"

#include "base/text.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<UIMailListItemNewElement>> UIMailListItemNewElement::DeclaredWidgets() {
    static constexpr WidgetField<UIMailListItemNewElement> widgets[]{
        OptionalWidgetAt<&UIMailListItemNewElement::m_MailRead>("MailRead"),
        OptionalWidgetAt<&UIMailListItemNewElement::m_Title>("MailTitleLabel"),
        OptionalWidgetAt<&UIMailListItemNewElement::m_Content>("MailContentLabel"),
        OptionalWidgetAt<&UIMailListItemNewElement::m_Time>("MailTime"),
        OptionalWidgetAt<&UIMailListItemNewElement::m_CoinIcon>("CoinIcon"),
        OptionalWidgetAt<&UIMailListItemNewElement::m_IsSelectButton>("IsSelectButton"),
    };
    return widgets;
}

void FitContent(Label& label, std::string_view content) {
    // `kept` holds the text without the dots, so each round shortens the text and not the dots:
    // "Hello" that is cut is tried as "Hell...", then "Hel...". If even one character is too much,
    // the loop ends with "..." alone.
    std::string kept(content);
    label.SetText(kept);
    while (label.IsCut() && !kept.empty()) {
        kept = WithoutLastCharacter(kept);
        label.SetText(kept + "...");
    }
}

void UIMailListItemNewElement::UpdateMailListItem(Ref<Node> row) {
    if (!m_BaseWndObject) {
        m_BaseWndObject = row;
        BindWidgets(*this, *row);
        if (m_IsSelectButton) {
            m_IsSelectButton->Changed.Add(this, [this](bool on) {
                isNeedDelete = on;
                // The listener outlives any one model, so it looks up the row's current one at
                // each change, and there may be none.
                if (model)
                    model->isNeedDelete = on;
            });
        }
    }
    if (!model)
        return;
    if (isInDeleteView) {
        if (m_CoinIcon)
            m_CoinIcon->SetActive(false);
        if (m_Time)
            m_Time->GetNode().SetActive(false);
        // The row's tick overwrites the model's here, so isNeedDelete must be right for this model
        // before the call.
        model->isNeedDelete = isNeedDelete;
        if (m_IsSelectButton) {
            m_IsSelectButton->GetNode().SetActive(true);
            m_IsSelectButton->SetOn(isNeedDelete);
        }
    } else {
        if (m_CoinIcon)
            m_CoinIcon->SetActive(model->HasGold() && !model->IsReceived());  // Only gold still to receive.
        if (m_Time) {
            m_Time->GetNode().SetActive(true);
            m_Time->SetText(model->Date());
        }
        if (m_IsSelectButton)
            m_IsSelectButton->GetNode().SetActive(false);
    }
    if (m_MailRead)
        m_MailRead->SetActive(model->IsRead());
    if (m_Title)
        m_Title->SetText(model->title);
    if (m_Content)
        FitContent(*m_Content, model->content);
}
