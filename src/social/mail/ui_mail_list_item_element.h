// A row of the mailbox's second layout, which lists placeholders: a coin and a time, or in the delete view a box to
// tick.
#pragma once

#include <span>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class Toggle;

class UIMailListItemElement final : public BaseWnd {
public:
    static std::span<const WidgetField<UIMailListItemElement>> DeclaredWidgets();

    void UpdateMailListItem(Ref<Node> row);

    bool isInDeleteView = false;
    bool isNeedDelete = false;

private:
    Ref<Node> m_CoinIcon;
    Ref<Node> m_MailTime;
    Ref<Toggle> m_IsSelectButton;
};
