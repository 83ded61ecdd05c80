// A row of a list of notices, which unfolds when it is touched: its second child gives way to its third, the text.
#pragma once

#include <string>

#include "core/game_tools.h"
#include "core/windows/base_wnd.h"

class NoticeItem final : public BaseWnd {
public:
    NoticeItem(Node& row, std::string content) : m_Content(std::move(content)) {
        m_BaseWndObject = &row;
        OnClick("", [this] { Unfold(); });
    }

private:
    void Unfold() {
        m_BaseWndObject->Child(1)->SetActive(false);
        const Ref<Node> text = m_BaseWndObject->Child(2);
        text->SetActive(true);
        GameTools::SetLabelText(text, "", m_Content);
    }

    std::string m_Content;
};
