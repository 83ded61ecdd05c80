/*
 * Shows, hides and destroys the part's node, and binds clicks through the global OnClick with this
 * object as the owner.
 */
#include "core/windows/base_wnd.h"

void BaseWnd::Show(bool state) {
    if (m_BaseWndObject)
        m_BaseWndObject->SetActive(state);
}

void BaseWnd::CloseWindow() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
}

Ref<Node> BaseWnd::OnClick(std::string_view path, ClickHandler handler) {
    // The `::` is needed, since the member overloads hide the free function.
    return ::OnClick(this, m_BaseWndObject, path, std::move(handler));
}

Ref<Node> BaseWnd::OnClick(Ref<Node> node, ClickHandler handler) {
    return ::OnClick(this, node, {}, std::move(handler));
}

Ref<Node> BaseWnd::OnClick(Ref<Node> root, std::string_view path, ClickHandler handler) {
    return ::OnClick(this, root, path, std::move(handler));
}
