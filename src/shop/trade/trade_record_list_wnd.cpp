/*
 * Lists past trades for one direction at a time, asking the web service again on creation and on
 * each change of direction. A change flips isExchange, swaps the title views, empties the grid and
 * starts LoadRecords, whose reply refills recordsList and clones one row for each record. The grid
 * has to be emptied before a request, because filling it only appends rows. isExchange serves both
 * the request and the rows, and m_Generation ties a reply to the newest request.
 */
#include "shop/trade/trade_record_list_wnd.h"

#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"

REGISTER_WINDOW(TradeRecordListWnd);

namespace {

const char* TypeOf(bool exchange) {
    return exchange ? "02" : "01";
}

}  // namespace

std::span<const WidgetField<TradeRecordListWnd>> TradeRecordListWnd::DeclaredWidgets() {
    static constexpr WidgetField<TradeRecordListWnd> widgets[]{
        WidgetAt<&TradeRecordListWnd::RecordScrollView>("RecordScrollView"),
        WidgetAt<&TradeRecordListWnd::RecordGrid>("RecordScrollView/RecordGrid"),
        WidgetAt<&TradeRecordListWnd::RecordItem>("RecordScrollView/RecordItem"),
        WidgetAt<&TradeRecordListWnd::TransactionTitleViewTransform>("TransactionTitleView"),
        WidgetAt<&TradeRecordListWnd::ExchangeTitleViewTransform>("ExchangeTitleView"),
        WidgetAt<&TradeRecordListWnd::NoDataSprite>("NoDataSprite"),
        RepeatsAt<&TradeRecordListWnd::ShowTransfers>("ButtonType/TransactionToggle", "a query that changes nothing"),
        RepeatsAt<&TradeRecordListWnd::ShowExchanges>("ButtonType/ExchangeToggle", "a query that changes nothing"),
        ClickAt<&CloseWindowOf<TradeRecordListWnd>>("CloseWnd"),
    };
    return widgets;
}

void TradeRecordListWnd::OnCreate() {
    BindWidgets(*this);
    // RecordItem, the template of the rows, sits beside the grid under RecordScrollView and not
    // inside it, so emptying the grid leaves it there to clone.
    RecordGrid->DestroyChildren();
    GetRecordsListHttpRequest();
}

void TradeRecordListWnd::Toggle(bool exchange) {
    // Choosing the direction already shown keeps the rows and sends no request.
    if (isExchange == exchange)
        return;
    isExchange = exchange;
    TransactionTitleViewTransform->SetActive(!isExchange);
    ExchangeTitleViewTransform->SetActive(isExchange);
    RecordGrid->DestroyChildren();
    GetRecordsListHttpRequest();
}

void TradeRecordListWnd::ShowTransfers() {
    Toggle(false);
}

void TradeRecordListWnd::ShowExchanges() {
    Toggle(true);
}

void TradeRecordListWnd::GetRecordsListHttpRequest() {
    // The routine keeps its own copy of the raised number. OnCreate starts request 1 and a toggle
    // starts request 2, so a late reply to 1 finds m_Generation at 2 and is dropped.
    StartRoutine(LoadRecords(++m_Generation, isExchange));
}

Routine TradeRecordListWnd::LoadRecords(u32 generation, bool exchange) {
    auto request = WebService::Post("V1_E_001F", GetTradeRecordListInputParameter{.type = TypeOf(exchange)});
    const std::optional<Json> data = co_await request;
    // A reply to a list that the player has since toggled away from would add its rows under the wrong titles.
    if (!data || generation != m_Generation)
        co_return;
    recordsList.clear();
    // A record that is not an object has nothing to show: it would be a blank row.
    for (const Json& record : (*data)["detail"].Items()) {
        if (record.IsObject())
            recordsList.push_back(TradeRecordInfoModel::Read(record));
    }
    // Decided only by a reply that passed the check above; until one does, the sprite keeps its
    // earlier state.
    NoDataSprite->SetActive(recordsList.empty());
    UpdateRecordList();
}

void TradeRecordListWnd::UpdateRecordList() {
    for (const TradeRecordInfoModel& record : recordsList) {
        const Ref<Node> row = RecordItem->Clone(RecordGrid);
        row->SetPosition({});
        row->SetScale(1);
        row->SetActive(true);
        const Ref<UITradeRecordItemElement> element = row->Get<UITradeRecordItemElement>();
        // Both members must be set before ShowRecordInfo, which reads them at once.
        element->isExchange = isExchange;
        element->model = record;
        element->ShowRecordInfo();
    }
    if (const Ref<Grid> grid = RecordGrid->Get<Grid>())
        grid->ArrangeLater();
    RecordScrollView->ResetPosition();
}
