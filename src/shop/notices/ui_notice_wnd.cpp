/*
 * Shows one of two kinds of entries at a time, game notices or activities. Creating the window and
 * switching the kind both lead to NoticeGetHttpRequest, which starts LoadNotices for the kind in
 * isOnGameNotice, or does nothing without a login key.
 */
#include "shop/notices/ui_notice_wnd.h"

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UINoticeWnd);

void UINoticeWnd::DestroyWindow() {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    WindowsManager::Instance().Close<UINoticeWnd>();
}

void UINoticeWnd::OnClose() {
    DestroyWindow();
}

// Covers a window that goes without passing through DestroyWindow, whose wait display would
// otherwise stay up.
void UINoticeWnd::Destroy() {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
}

std::span<const WidgetField<UINoticeWnd>> UINoticeWnd::DeclaredWidgets() {
    static constexpr WidgetField<UINoticeWnd> widgets[]{
        WidgetAt<&UINoticeWnd::m_Gird>("Context/Scroll View/Grid"),
        WidgetAt<&UINoticeWnd::m_Item>("Context/Scroll View/Item"),
        WidgetAt<&UINoticeWnd::TitleScrollView>("Context/Scroll View"),
        WidgetAt<&UINoticeWnd::TitleLabel>("Context/Title"),
        WidgetAt<&UINoticeWnd::ContentLabel>("Context/ContentLabel"),
        WidgetAt<&UINoticeWnd::InscribedLabel>("Context/InscribedLabel"),
        WidgetAt<&UINoticeWnd::NoDataSprite>("Context/NoDataSprite"),
        WidgetAt<&UINoticeWnd::CloseBtn>("CloseBtn"),
        ClickAt<&UINoticeWnd::OnClose>("CloseBtn"),
        RepeatsAt<&UINoticeWnd::OnGameNoticeType>("ButtonType/GameNoticeToggle", "a query that changes nothing"),
        RepeatsAt<&UINoticeWnd::OnGameActivityType>("ButtonType/GameActivityToggle", "a query that changes nothing"),
    };
    return widgets;
}

void UINoticeWnd::OnCreate() {
    BindWidgets(*this);
    InscribedLabel->GetNode().SetActive(false);
    isOnGameNotice = true;
    NoticeGetHttpRequest();
}

void UINoticeWnd::NoticeGetHttpRequest() {
    if (ApplictionCallback::GetInstance().currentAccountLoginkey.empty())
        return;
    // Each load gets a higher number than the one before, by which a late answer for the other
    // kind can be told from the current one.
    StartRoutine(LoadNotices(++m_Generation, isOnGameNotice));
}

void UINoticeWnd::OnGameNoticeType() {
    // Choosing the kind already on show neither empties the list nor loads it again.
    if (!isOnGameNotice)
        ShowType(true);
}

void UINoticeWnd::OnGameActivityType() {
    if (isOnGameNotice)
        ShowType(false);
}

void UINoticeWnd::ShowType(bool gameNotices) {
    // The kind must change before the request reads it, and the old titles go first because they
    // belong to the other kind.
    isOnGameNotice = gameNotices;
    TitleScrollView->ResetPosition();
    m_Gird->DestroyChildren();
    NoticeGetHttpRequest();
}
