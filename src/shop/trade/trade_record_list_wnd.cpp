#include "shop/trade/trade_record_list_wnd.h"

#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "shop/trade/trade_rules.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

REGISTER_SCRIPT(UITradeRecordItemElement);
REGISTER_WINDOW(TradeRecordListWnd);

namespace {

const char* TypeOf(bool exchange) {
    return exchange ? "02" : "01";
}

}  // namespace

TradeRecordInfoModel TradeRecordInfoModel::Read(const Json& record) {
    return {record["gold"].Text(), record["diamond"].Text(), record["time"].Text(),       record["afrom"].Text(),
            record["ato"].Text(),  record["status"].Text(),  record["statusvalue"].Text()};
}

std::span<const WidgetField<UITradeRecordItemElement>> UITradeRecordItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UITradeRecordItemElement> widgets[]{
        WidgetAt<&UITradeRecordItemElement::TimeLabel>("TimeLabel"),
        WidgetAt<&UITradeRecordItemElement::GoldNumLabel>("NumLabel"),
        WidgetAt<&UITradeRecordItemElement::AccountOneLabel>("AccountOneLabel"),
        WidgetAt<&UITradeRecordItemElement::AccountTwoLabel>("AccountTwoLabel"),
        WidgetAt<&UITradeRecordItemElement::StateLabel>("StateLabel"),
    };
    return widgets;
}

void UITradeRecordItemElement::ShowRecordInfo() {
    if (!isinitRecordItem) {
        BindWidgets(*this, GetNode());
        isinitRecordItem = true;
    }
    TimeLabel->SetText(model.time);
    GoldNumLabel->SetText(model.gold);
    AccountTwoLabel->SetText(model.ato);
    StateLabel->SetText(model.statusvalue);
    AccountOneLabel->SetText(isExchange ? model.diamond : model.afrom);
    StateLabel->SetColor(Color::FromHex(TradeRules::StateColour(model.status)).value_or(Color::White));
}

std::span<const WidgetField<TradeRecordListWnd>> TradeRecordListWnd::DeclaredWidgets() {
    static constexpr WidgetField<TradeRecordListWnd> widgets[]{
        WidgetAt<&TradeRecordListWnd::RecordScrollView>("RecordScrollView"),
        WidgetAt<&TradeRecordListWnd::RecordGrid>("RecordScrollView/RecordGrid"),
        WidgetAt<&TradeRecordListWnd::RecordItem>("RecordScrollView/RecordItem"),
        WidgetAt<&TradeRecordListWnd::TransactionTitleViewTransform>("TransactionTitleView"),
        WidgetAt<&TradeRecordListWnd::ExchangeTitleViewTransform>("ExchangeTitleView"),
        WidgetAt<&TradeRecordListWnd::NoDataSprite>("NoDataSprite"),
    };
    return widgets;
}

void TradeRecordListWnd::OnCreate() {
    OnClick("ButtonType/TransactionToggle", [this] { Toggle(false); });
    OnClick("ButtonType/ExchangeToggle", [this] { Toggle(true); });
    OnClick("CloseWnd", [] { WindowsManager::Instance().Close<TradeRecordListWnd>(); });
    BindWidgets(*this);
    RecordGrid->DestroyChildren();
    GetRecordsListHttpRequest();
}

void TradeRecordListWnd::Toggle(bool exchange) {
    if (isExchange == exchange)
        return;
    isExchange = exchange;
    TransactionTitleViewTransform->SetActive(!isExchange);
    ExchangeTitleViewTransform->SetActive(isExchange);
    RecordGrid->DestroyChildren();
    GetRecordsListHttpRequest();
}

void TradeRecordListWnd::GetRecordsListHttpRequest() {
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
        element->isExchange = isExchange;
        element->model = record;
        element->ShowRecordInfo();
    }
    if (const Ref<Grid> grid = RecordGrid->Get<Grid>())
        grid->ArrangeLater();
    RecordScrollView->ResetPosition();
}
