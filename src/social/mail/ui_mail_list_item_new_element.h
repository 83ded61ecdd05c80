// A row of the web mailbox's list: whether the mail is read, its title, the start of its text, its date and a coin
// while it holds gold to receive, or in the delete view a box to tick.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "social/mail/mail_info_model.h"

class Label;
class Toggle;

class UIMailListItemNewElement final : public BaseWnd {
public:
    static std::span<const WidgetField<UIMailListItemNewElement>> DeclaredWidgets();

    void UpdateMailListItem(Ref<Node> row);

    std::shared_ptr<MailInfoModel> model;
    bool isInDeleteView = false;
    bool isNeedDelete = false;

private:
    Ref<Node> m_MailRead;
    Ref<Label> m_Title;
    Ref<Label> m_Content;
    Ref<Label> m_Time;
    Ref<Node> m_CoinIcon;
    Ref<Toggle> m_IsSelectButton;
};

// Shows the whole text when it fits the label, else the longest start of it, by whole characters, with "...".
void FitContent(Label& label, std::string_view content);
