// A row of the trade records: one past trade, as the web service formats it.
#pragma once

#include <string>

#include "base/json.h"
#include "core/windows/widget_table.h"
#include "engine/scene/node.h"

class Label;

// One past trade; every member is text as the service formats it.
struct TradeRecordInfoModel {
    std::string gold, diamond, time, afrom, ato, status, statusvalue;

    static TradeRecordInfoModel Read(const Json& record);
};

// A row of the records list.
class UITradeRecordItemElement final : public Component {
public:
    bool isExchange = false;
    TradeRecordInfoModel model;

    void ShowRecordInfo();

    // Bound under the row's node the first time that it shows.
    static std::span<const WidgetField<UITradeRecordItemElement>> DeclaredWidgets();

private:
    bool isinitRecordItem = false;
    Ref<Label> TimeLabel, GoldNumLabel, AccountOneLabel, AccountTwoLabel, StateLabel;
};
