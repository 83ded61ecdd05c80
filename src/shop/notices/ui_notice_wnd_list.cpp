// The notices' list: the title of each notice that is current by the device's clock, the first one chosen, and the
// body of the one chosen beside it.
#include "base/clock.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/trade/trade_rules.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

void UINoticeWnd::ShowNotice(const std::string& title, const std::string& context, const std::string& inscribed) {
    TitleLabel->SetText(title);
    ContentLabel->SetText(context);
    InscribedLabel->SetText(inscribed);
}

void UINoticeWnd::UpdateNoteView() {
    // The three labels are emptied first, so a list without a current notice leaves no text of an
    // earlier choice on show.
    ShowNotice("", "", "");
    // The time is read once, so every notice of the pass is judged against the same moment.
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
        // The handler holds the row's element and not the loop's notice: LoadNotices clears
        // NoticeList on the next reply, and a reference into it would then dangle.
        OnClick(row, [this, element] {
            if (element)
                ShowNotice(element->Title(), element->Context, element->Inscribed);
        });
        // Only a notice that passed the time test gets here. If the first of three has expired,
        // the second is shown and marked.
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
