#include "core/windows/base_wnd.h"

#include "core/game_tools.h"

void BaseWnd::Show(bool state) {
    if (m_BaseWndObject)
        m_BaseWndObject->SetActive(state);
}

void BaseWnd::CloseWindow() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
}

void BaseWnd::OnClick(std::string_view path, ClickHandler handler) {
    GameTools::RegisterButton(m_BaseWndObject, path, this, std::move(handler));
}
