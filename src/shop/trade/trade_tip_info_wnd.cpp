/*
 * Shows the rules of the trade for one direction at a time, with the texts of both fetched by a
 * single request on creation. LoadRules stores them in members, and UpdateViewInfo picks a title
 * and content by isExchange, so a toggle switches the text without asking the service again.
 */
#include "shop/trade/trade_tip_info_wnd.h"

#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(TradeTipInfoWnd);

std::span<const WidgetField<TradeTipInfoWnd>> TradeTipInfoWnd::DeclaredWidgets() {
    static constexpr WidgetField<TradeTipInfoWnd> widgets[]{
        WidgetAt<&TradeTipInfoWnd::TitleLabel>("WndTitle"),
        WidgetAt<&TradeTipInfoWnd::ContentLabel>("ContentLabel"),
        ClickAt<&TradeTipInfoWnd::ShowTransferRules>("ButtonType/TransactionToggle"),
        ClickAt<&TradeTipInfoWnd::ShowExchangeRules>("ButtonType/ExchangeToggle"),
        ClickAt<&CloseWindowOf<TradeTipInfoWnd>>("CloseWnd"),
    };
    return widgets;
}

void TradeTipInfoWnd::OnCreate() {
    Instance = this;
    isExchange = false;
    BindWidgets(*this);
    TransactionAndExchangeTipInfoHttpRequest();
}

void TradeTipInfoWnd::TransactionAndExchangeTipInfoHttpRequest() {
    StartRoutine(LoadRules());
}

Routine TradeTipInfoWnd::LoadRules() {
    auto request = WebService::Post("V1_E_001E", TransactionAndExchangeTipInfoInputParameter());
    const std::optional<Json> data = co_await request;
    // Success is asked of the request and not of data, so a successful reply without data goes on
    // with an empty Json in its place.
    if (!request.Succeeded())
        co_return;
    const Json texts = data.value_or(Json());
    TransactionTitle = texts["transtitle"].Text();
    TransactionContent = texts["trans"].Text();
    ExchangeTitle = texts["exchangetitle"].Text();
    ExchangeContent = texts["exchange"].Text();
    // Reads isExchange now and not as it was when the request began, so a toggle during the wait
    // is respected.
    UpdateViewInfo();
}

void TradeTipInfoWnd::Toggle(bool exchange) {
    if (isExchange == exchange)
        return;
    isExchange = exchange;
    UpdateViewInfo();
}

void TradeTipInfoWnd::ShowTransferRules() {
    Toggle(false);
}

void TradeTipInfoWnd::ShowExchangeRules() {
    Toggle(true);
}

void TradeTipInfoWnd::UpdateViewInfo() {
    TitleLabel->SetText(isExchange ? ExchangeTitle : TransactionTitle);
    ContentLabel->SetText(isExchange ? ExchangeContent : TransactionContent);
}
