/*
 * Shows one of two web leader boards in a looping list and runs the countdown of the winners'
 * board. The flag isEarningType decides which board is asked for, which replies are accepted and
 * whether the countdown is visible. A request ends in ApplyReply, which replaces newRankList and
 * the refresh time; the list then calls ShowRow to copy entries into its rows, while OnUpdate
 * keeps the countdown text current.
 */
#include "rewards/ranks/hall_login_ui_new_rank.h"

#include "base/clock.h"
#include "base/format.h"
#include "core/lists/x_loop_scroll_view.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "social/friends/ui_new_user_info_show_wnd.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(HallLoginUI_NewRank);

namespace {

constexpr const char* RichestCode = "V1_E_008A";
constexpr const char* WinnersCode = "V1_E_008B";
constexpr i64 MsPerDay = 86'400'000;

}  // namespace

std::span<const WidgetField<HallLoginUI_NewRank>> HallLoginUI_NewRank::DeclaredWidgets() {
    // WarheadlList leads to the board asked for with RichestCode, and RichList to the one asked
    // for with WinnersCode.
    static constexpr WidgetField<HallLoginUI_NewRank> widgets[]{
        WidgetAt<&HallLoginUI_NewRank::leftTotalTimeLabel>("Bg/Label"),
        WidgetAt<&HallLoginUI_NewRank::NoDataSprite>("Panel/NoDataSprite"),
        WidgetAt<&HallLoginUI_NewRank::m_XLoop>("Panel/Scroll View/Grid"),
        ClickAt<&HallLoginUI_NewRank::CloseCurrentWindow>("Close"),
        RepeatsAt<&HallLoginUI_NewRank::WarheadlList>("ButtonType/FuHaoToggle", "a query that changes nothing"),
        RepeatsAt<&HallLoginUI_NewRank::RichList>("ButtonType/YingQianToggle", "a query that changes nothing"),
    };
    return widgets;
}

void HallLoginUI_NewRank::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_XLoop->SetDelegate({this, [this](Node& row) { ShowRow(row); }});
    // There are no entries yet; UpdateNewRankList gives the list its real length once a reply has
    // come.
    m_XLoop->Init(0);
    for (const Ref<Widget>& row : m_XLoop->GetItemList()) {
        // A row is filled again as it scrolls, so the head that it opens is that of whoever it shows now.
        const Ref<UIRankItemNewElement> element = row->GetNode().Get<UIRankItemNewElement>();
        OnClick(row->GetNode(), [element] { UINewUserInfoShowWnd::OpenFor(element->model.id); });
    }
    NoDataSprite->SetActive(false);
    ResetCountdown();
    GetNewRankListHttpRequest();
}

void HallLoginUI_NewRank::ResetCountdown() {
    // Either of these two values is enough to stop OnUpdate, so the countdown stands still until a
    // reply brings a new time.
    leftTotalTime = 0;
    nexttime.reset();
    leftTotalTimeLabel->SetText("Refresh Time:0 Days 0 Hours 0 Minutes 0 Seconds");
    leftTotalTimeLabel->GetNode().SetActive(isEarningType);
    // Its plate goes with it: an empty plate under the richest would read as a missing text.
    if (Node* plate = leftTotalTimeLabel->GetNode().Parent())
        plate->SetActive(isEarningType);
}

// Pressing the tab that is already shown sends no request. Otherwise the flag has to change first,
// because both ResetCountdown and the request read it.
void HallLoginUI_NewRank::ShowList(bool earnings) {
    if (isEarningType == earnings)
        return;
    isEarningType = earnings;
    ResetCountdown();
    // The old board's rows go at once rather than standing under the new tab. The no-data mark is
    // hidden too, since only the reply can tell whether the new board is empty.
    newRankList.clear();
    m_XLoop->UpdateListItem(0);
    NoDataSprite->SetActive(false);
    GetNewRankListHttpRequest();
}

void HallLoginUI_NewRank::GetNewRankListHttpRequest() {
    // A reply to the other list, still on its way, is dropped: its rows would land under this tab.
    const bool earnings = isEarningType;
    m_Request.Post(this, earnings ? WinnersCode : RichestCode, GetNewRankListInputParameter(),
                   [this, earnings](const Json& data) { ApplyReply(earnings, data); });
}

void HallLoginUI_NewRank::ApplyReply(bool earnings, const Json& data) {
    if (earnings != isEarningType)
        return;
    // The two parts are handled separately: a reply without "bank" leaves the rows and the no-data
    // mark as they were, and one without "timeconfig" leaves the countdown.
    if (data.Has("bank")) {
        newRankList = NewRankInfoModel::ListFrom(data["bank"]["detail"]);
        NoDataSprite->SetActive(newRankList.empty());
        UpdateNewRankList();
    }
    if (data.Has("timeconfig")) {
        // A time that cannot be read starts no countdown.
        nexttime = DateTime::Parse(data["timeconfig"]["nexttime"].Text());
        // Whole seconds, never below zero. With 1,500 ms left this is 1; with 900 ms left, or a
        // time already past, it is 0 and OnUpdate does not start counting.
        leftTotalTime =
            nexttime ? std::max<i64>((*nexttime - Clock::Current().LocalNow()).TotalMilliseconds() / 1000, 0) : 0;
    }
}

void HallLoginUI_NewRank::UpdateNewRankList() {
    m_XLoop->UpdateListItem(static_cast<int>(newRankList.size()));
}

void HallLoginUI_NewRank::ShowRow(Node& row) {
    const int index = XLoopScrollView::IndexOf(row);
    // A row whose index has no entry keeps what it showed before.
    if (index < 0 || index >= static_cast<int>(newRankList.size()))
        return;
    UIRankItemNewElement& element = *row.Get<UIRankItemNewElement>();
    element.isEarningType = isEarningType;
    element.itemNum = index;
    element.model = newRankList[size_t(index)];
    element.ShowNewRankInfo();
}

std::string HallLoginUI_NewRank::RefreshText(i64 milliseconds) {
    // For 93,784,000 ms: 93,784 seconds, 1 day, and a rest of 7,384 seconds, which gives 2 hours,
    // 3 minutes and 4 seconds. A negative time reads as all zeros.
    const i64 ms = std::max<i64>(milliseconds, 0);
    const i64 seconds = ms / 1000;
    const i64 days = ms / MsPerDay;
    const i64 rest = seconds - days * 86'400;
    return Format("Refresh Time:{0} Days {1} Hours {2} Minutes {3} Seconds ", days, rest / 3600, rest % 3600 / 60,
                  rest % 60);
}

void HallLoginUI_NewRank::OnUpdate(f32) {
    if (!isEarningType || leftTotalTime <= 0 || !nexttime)
        return;
    // The time left is worked out from the clock on each update instead of by subtracting the
    // frame's delta, so no error builds up. In the last second leftTotalTime becomes 0, the zeros
    // are written once, and later updates return early.
    const i64 ms = std::max<i64>((*nexttime - Clock::Current().LocalNow()).TotalMilliseconds(), 0);
    leftTotalTime = ms / 1000;
    leftTotalTimeLabel->SetText(RefreshText(ms));
}

void HallLoginUI_NewRank::CloseCurrentWindow() {
    // The reply's handler captures this window, so the request is cancelled before the window is
    // destroyed. After that only the static Instance is touched, no member of the object.
    m_Request.Cancel();
    WindowsManager::Instance().DestroyWindow(WindowPath);
    Instance = nullptr;
}
