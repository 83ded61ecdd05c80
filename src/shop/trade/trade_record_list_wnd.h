// The player's past trades, one direction at a time, as the web service has them.
#pragma once

#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/trade/ui_trade_record_item_element.h"

class ScrollView;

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
    void ShowTransfers();
    void ShowExchanges();
    Routine LoadRecords(u32 generation, bool exchange);

    bool isExchange = false;
    std::vector<TradeRecordInfoModel> recordsList;
    // Counts the requests, so that only the newest reply fills the list.
    u32 m_Generation = 0;

    Ref<ScrollView> RecordScrollView;
    Ref<Node> RecordGrid, RecordItem, TransactionTitleViewTransform, ExchangeTitleViewTransform, NoDataSprite;
};
