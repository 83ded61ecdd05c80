/*
 * Fills one mailbox row from a game mail, a player's mail or a gift. The three overloads share one
 * path: bind the row's widgets, store a copy of the record in the optional of its kind, then set
 * title, age and read mark through one helper. Whoever holds the row can tell its kind by which
 * optional is filled.
 */
#include "social/mail/ui_emaill_item_info.h"

#include "core/string_table.h"
#include "social/mail/ui_email_wnd.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<UIEmaillItemInfo>> UIEmaillItemInfo::DeclaredWidgets() {
    static constexpr WidgetField<UIEmaillItemInfo> widgets[]{
        OptionalWidgetAt<&UIEmaillItemInfo::m_Title>("Title"),
        OptionalWidgetAt<&UIEmaillItemInfo::m_Age>("Age"),
        WidgetAt<&UIEmaillItemInfo::m_Read>("Read"),
        OptionalWidgetAt<&UIEmaillItemInfo::m_YoujianSprite>("Kind"),
        OptionalWidgetAt<&UIEmaillItemInfo::m_YoujianSpriteOn>("On/Kind"),
    };
    return widgets;
}

void UIEmaillItemInfo::Bind(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void UIEmaillItemInfo::Caption(const std::string& title, u8 age, bool read) {
    SocialWidgets::SetText(m_Title, title);
    SocialWidgets::SetText(m_Age, UIEmailWnd::AgeText(age));
    SocialWidgets::Activate(m_Read, read);
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagSystemMail& mail) {
    Bind(row);
    m_SystemMail = mail;
    // A game mail's row has no title from the mail itself: the caption is one of two table
    // strings, chosen by whether the mail carries a reward.
    Caption(StringTable::GetString(mail.bIsExistsReward ? "kzv_maill" : "EmailText3"), mail.bDiffTime, mail.bIsRead);
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagNormalMail& mail) {
    Bind(row);
    m_NormalMail = mail;
    Caption(mail.SrcNickName, mail.bDiffTime, mail.bIsRead);
    // A player's mail has captions of its own.
    if (m_YoujianSprite)
        m_YoujianSprite->SetSprite("atlas_font_yyyj2");
    if (m_YoujianSpriteOn)
        m_YoujianSpriteOn->SetSprite("atlas_font_yyyj1");
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagGiffClientInfo& gift) {
    Bind(row);
    m_Gift = gift;
    isGift = true;
    GiffID = gift.OnlyID;
    // A gift is passed as unread, so its row never shows the read mark.
    Caption(gift.NickName, gift.DiffTime, false);
}
