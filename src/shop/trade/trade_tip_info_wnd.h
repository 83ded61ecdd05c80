// The rules of both directions of the trade, as the web service has them.
#pragma once

#include <string>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;

class TradeTipInfoWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "CoinTrade/UI/TradeTipInfoWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<TradeTipInfoWnd> Instance;
    static std::span<const WidgetField<TradeTipInfoWnd>> DeclaredWidgets();

    void TransactionAndExchangeTipInfoHttpRequest();
    // Works from members alone and needs the widgets bound, so it can be repeated after each
    // change of direction or text.
    void UpdateViewInfo();

private:
    void OnCreate() override;
    void Toggle(bool exchange);
    void ShowTransferRules();
    void ShowExchangeRules();
    Routine LoadRules();

    bool isExchange = false;
    // Filled together from one reply; until then all four are empty and a toggle shows blank
    // labels.
    std::string TransactionTitle, TransactionContent, ExchangeTitle, ExchangeContent;
    Ref<Label> TitleLabel, ContentLabel;
};
