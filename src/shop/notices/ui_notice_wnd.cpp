#include "shop/notices/ui_notice_wnd.h"

#include "base/clock.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "shop/trade/trade_rules.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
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
        ClickAt<&UINoticeWnd::OnGameNoticeType>("ButtonType/GameNoticeToggle"),
        ClickAt<&UINoticeWnd::OnGameActivityType>("ButtonType/GameActivityToggle"),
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
    StartRoutine(LoadNotices(++m_Generation, isOnGameNotice));
}

void UINoticeWnd::ShowNotice(const std::string& title, const std::string& context, const std::string& inscribed) {
    TitleLabel->SetText(title);
    ContentLabel->SetText(context);
    InscribedLabel->SetText(inscribed);
}

void UINoticeWnd::UpdateNoteView() {
    ShowNotice("", "", "");
    const DateTime now = Clock::Current().LocalNow();
    bool first = true;
    for (const NoticeElement& notice : NoticeList) {
        if (!TradeRules::IsNoticeCurrent(notice.BeginTime, notice.EndTime, now))
            continue;
        const Ref<Node> row = m_Item->Clone(m_Gird);
        row->SetScale(1);
        row->SetActive(true);
        const Ref<UINoticeElement> element = row->Get<UINoticeElement>();
        element->SetTitle(notice.Title);
        element->Context = notice.Context;
        element->Inscribed = notice.Inscribed;
        OnClick(row, [this, element] {
            if (element)
                ShowNotice(element->Title(), element->Context, element->Inscribed);
        });
        if (first) {
            first = false;
            ShowNotice(notice.Title, notice.Context, notice.Inscribed);
            if (const Ref<Toggle> mark = row->Get<Toggle>())
                mark->SetOn(true);
        }
    }
    if (const Ref<Grid> grid = m_Gird->Get<Grid>())
        grid->ArrangeLater();
}

void UINoticeWnd::OnGameNoticeType() {
    if (!isOnGameNotice)
        ShowType(true);
}

void UINoticeWnd::OnGameActivityType() {
    if (isOnGameNotice)
        ShowType(false);
}

void UINoticeWnd::ShowType(bool gameNotices) {
    isOnGameNotice = gameNotices;
    TitleScrollView->ResetPosition();
    m_Gird->DestroyChildren();
    NoticeGetHttpRequest();
}
