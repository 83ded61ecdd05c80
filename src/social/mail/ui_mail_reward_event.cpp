/*
 * Binds an attachment's icon and count, then fills them. Attach has to come before Init, which
 * skips a widget that is still unset.
 */
#include "social/mail/ui_mail_reward_event.h"

#include "social/mail/ui_email_wnd.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<UImailRewardEvent>> UImailRewardEvent::DeclaredWidgets() {
    static constexpr WidgetField<UImailRewardEvent> widgets[]{
        OptionalWidgetAt<&UImailRewardEvent::m_IconSprite>("Icon"),
        OptionalWidgetAt<&UImailRewardEvent::m_NumLabel>("Count"),
    };
    return widgets;
}

void UImailRewardEvent::Attach(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
    // Named widgets win; the fallbacks let a plain template work, with a sprite on the row itself
    // and a label somewhere below it.
    if (!m_IconSprite)
        m_IconSprite = row->Get<Sprite>();
    if (!m_NumLabel)
        m_NumLabel = row->GetInChildren<Label>();
}

void UImailRewardEvent::Init(std::string_view icon, u32 count) {
    if (m_IconSprite)
        m_IconSprite->SetSprite(icon);
    if (m_NumLabel)
        m_NumLabel->SetText(UIEmailWnd::AttachmentCount(count));
}
