// The player's past trades, one direction at a time, as the web service has them.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class ScrollView;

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

class TradeRecordListWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "CoinTrade/UI/TradeRecordListWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static std::span<const WidgetField<TradeRecordListWnd>> DeclaredWidgets();

    void GetRecordsListHttpRequest();
    void UpdateRecordList();

private:
    void OnCreate() override;
    void Toggle(bool exchange);
    Routine LoadRecords(u32 generation, bool exchange);

    bool isExchange = false;
    std::vector<TradeRecordInfoModel> recordsList;
    // Counts the requests, so that only the newest reply fills the list.
    u32 m_Generation = 0;

    Ref<ScrollView> RecordScrollView;
    Ref<Node> RecordGrid, RecordItem, TransactionTitleViewTransform, ExchangeTitleViewTransform, NoDataSprite;
};
