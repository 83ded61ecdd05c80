// What the trade window asks the web service as a direction opens: the player's coins and head, and the exchange's
// ratios, read from the replies and shown.
#include "core/global_hall_ui_mgr.h"
#include "platform/web/web_parameters.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr const char* TransferLaunch = "V1_E_002A";
constexpr const char* ExchangeLaunch = "V1_E_001A";

}  // namespace

Routine UITarvoFishCoinTradeWnd::Launch(bool exchange) {
    auto request = WebService::Post(exchange ? ExchangeLaunch : TransferLaunch, TransactionLaunchInputParameter());
    const std::optional<Json> data = co_await request;
    // A reply of the direction that the player has left would set the other direction's spendable amount.
    if (request.Succeeded() && exchange == isExchange)
        ApplyLaunch(exchange, data);
}

// Only reads and touches no widget. The two sections are independent: a missing one leaves its
// flag false and its fields at their defaults, while the other is still used.
UITarvoFishCoinTradeWnd::LaunchData UITarvoFishCoinTradeWnd::ReadLaunch(const Json& data) {
    LaunchData read;
    if (const Json fina = data["fina"]; fina.IsObject()) {
        read.hasFina = true;
        read.current = fina["current"].Text();
        // A spendable amount that is not a number allows nothing.
        const std::optional<i64> spendable = TradeRules::ParseAmount(fina["canexchange"].Text());
        // The label and the limit come from the same parse, so they agree: "abc" gives a blank
        // label and a limit of 0.
        read.spendableText = spendable ? fina["canexchange"].Text() : "";
        read.spendable = spendable.value_or(0);
    }
    if (const Json main = data["main"]; main.IsObject()) {
        read.hasMain = true;
        read.head = TradeRules::PresetHead(main["headid"].Text());
        read.vipLevel = main["viplevel"].Text();
        read.nickname = main["nickname"].Text();
        read.id = main["id"].Text();
    }
    return read;
}

void UITarvoFishCoinTradeWnd::ApplyLaunch(bool exchange, const std::optional<Json>& data) {
    const DirectionWidgets widgets = Widgets(exchange);
    // No data is treated as an empty LaunchData, so one path serves both cases.
    const LaunchData read = data ? ReadLaunch(*data) : LaunchData{};
    SetText(CoinNumLabel, read.current);
    SetText(widgets.spendable, read.spendableText);
    SetText(widgets.balance, read.hasFina ? "Balance：" + read.current : "");
    // Without data the earlier limit stays. Data without a "fina" object sets it to 0, and
    // SubmitRefusal then turns down every positive amount.
    if (data)
        canUseCoinsNum = read.spendable;
    if (read.hasMain) {
        ShowHead(read.head);
        VipSpite->SetSprite(GlobalHallUIMgr::VipFrame(read.vipLevel));
        SetText(NickNameLabel, read.nickname);
        SetText(IDLabel, "ID:" + read.id);
    } else {
        ShowHead(0);
        VipSpite->SetSprite("vip_0");
        SetText(NickNameLabel, "");
        SetText(IDLabel, "ID:");
    }
    // Only the direction just loaded is emptied, and this also drops whatever was typed while the
    // reply was on its way.
    for (const Ref<TextInput>& input : {widgets.firstId, widgets.secondId, widgets.amount})
        SetText(input, "");
    if (exchange) {
        SetText(ExchangeZanshiNumLabel, "");
        // The ratios are asked for only once an exchange reply has been applied; a transfer never
        // requests them.
        StartRoutine(LoadRatios());
    }
}

std::optional<std::vector<ExchangeRatioInfoModel>> UITarvoFishCoinTradeWnd::ReadBands(const Json& data) {
    std::vector<ExchangeRatioInfoModel> bands;
    // One unreadable band rejects the whole list, so PickRatio never works with a gap. An empty
    // list is a valid result and differs from nothing: LoadRatios clears the rate for the first
    // and keeps the old one for the second.
    for (const Json& band : data["radioconfig"].Items()) {
        const auto low = band["goldmin"].TryNumber<i32>(), high = band["goldmax"].TryNumber<i32>();
        const auto ratio = band["radio"].TryNumber<i32>();
        if (!low || !high || !ratio)
            return std::nullopt;
        bands.push_back({*low, *high, *ratio});
    }
    return bands;
}

// Needs no check of the direction: it writes only the exchange's list, ratio and label, and Submit
// passes 0 for a transfer.
Routine UITarvoFishCoinTradeWnd::LoadRatios() {
    auto request = WebService::Post("V1_A_001B", GetExchangeRatioListInputParameter());
    const std::optional<Json> data = co_await request;
    if (!data)
        co_return;
    const auto bands = ReadBands(*data);
    if (!bands)
        co_return;
    exchangeRatioList = *bands;
    if (exchangeRatioList.empty()) {
        rotioNum = 0;
        SetText(ExchangeRotioLabel, "");
    } else {
        // Until an amount is typed the first band's ratio stands. With bands at 80 and 70 the
        // window shows 80, and ShowExchangeZanshiNum later picks by amount.
        ShowRatio(exchangeRatioList.front().radio);
    }
}

void UITarvoFishCoinTradeWnd::ShowRatio(i32 ratio) {
    // Stored and shown together, because Submit hands rotioNum to the confirmation and it should
    // be the rate on the label.
    rotioNum = ratio;
    SetText(ExchangeRotioLabel, TradeRules::RatioText(ratio));
}
