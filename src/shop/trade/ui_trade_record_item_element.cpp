/*
 * Turns one trade record into a visible row. Read takes the service's fields as text, the records
 * window gives a cloned row its isExchange and model, and ShowRecordInfo puts them on the labels.
 * A later change to either member shows only after another call to ShowRecordInfo.
 */
#include "shop/trade/ui_trade_record_item_element.h"

#include "engine/scene/bindings.h"
#include "shop/trade/trade_rules.h"
#include "ui/widgets/label.h"

REGISTER_SCRIPT(UITradeRecordItemElement);

TradeRecordInfoModel TradeRecordInfoModel::Read(const Json& record) {
    // The values must follow the order in which the struct declares its members; all are strings,
    // so a swapped pair would still compile.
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
    // The labels are bound on the first call only, so showing the row again just refills them.
    if (!isinitRecordItem) {
        BindWidgets(*this, GetNode());
        isinitRecordItem = true;
    }
    TimeLabel->SetText(model.time);
    GoldNumLabel->SetText(model.gold);
    AccountTwoLabel->SetText(model.ato);
    StateLabel->SetText(model.statusvalue);
    // One label serves both directions: the diamonds of an exchange, or the afrom text of a
    // transfer.
    AccountOneLabel->SetText(isExchange ? model.diamond : model.afrom);
    // The colour comes from the status code, not from the statusvalue text shown, and falls back
    // to white if the hex cannot be read.
    StateLabel->SetColor(Color::FromHex(TradeRules::StateColour(model.status)).value_or(Color::White));
}
