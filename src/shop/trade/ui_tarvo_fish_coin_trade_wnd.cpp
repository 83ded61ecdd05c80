#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UITarvoFishCoinTradeWnd);

namespace {

constexpr const char* TransferLaunch = "V1_E_002A";
constexpr const char* ExchangeLaunch = "V1_E_001A";
constexpr f32 TipSeconds = 3;

void Tip(std::string_view text) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, TipSeconds);
}

template <class T>
void SetText(const Ref<T>& widget, std::string_view text) {
    if (widget)
        widget->SetText(text);
}

}  // namespace

void UITarvoFishCoinTradeWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    OnClick("OptionTab/TransactionTab", [this] { ShowTab(false); });
    OnClick("OptionTab/ExchangeTab", [this] { ShowTab(true); });
    OnClick("CloseBtn", [] { WindowsManager::Instance().Close<UITarvoFishCoinTradeWnd>(); });
    OnClick("InfoView", [] { WindowsManager::Instance().Open<TradeTipInfoWnd>(); });
    OnClick("RecordListSprite", [] { WindowsManager::Instance().Open<TradeRecordListWnd>(); });
    OnClick("RightBgSprite/CommitSprite", [this] { Submit(); });
    ExchangeNumInputSprite->Changed.Add(this, [this] { ShowExchangeZanshiNum(); });
}

std::span<const WidgetField<UITarvoFishCoinTradeWnd>> UITarvoFishCoinTradeWnd::DeclaredWidgets() {
    static constexpr WidgetField<UITarvoFishCoinTradeWnd> widgets[]{
        WidgetAt<&UITarvoFishCoinTradeWnd::m_Tabs>("OptionTab"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionInfoViewTransform>("RightBgSprite/TransactionInfoView"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeInfoViewTransform>("RightBgSprite/ExchangeInfoView"),
        WidgetAt<&UITarvoFishCoinTradeWnd::UserSprite>("RightBgSprite/UserSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ZanshiSprite>("RightBgSprite/ZanshiSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::HeadImageTexture>("RightBgSprite/Head/HeadImage"),
        WidgetAt<&UITarvoFishCoinTradeWnd::VipSpite>("RightBgSprite/Head/Sprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::NickNameLabel>("RightBgSprite/NickNameLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::IDLabel>("RightBgSprite/IDLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::CoinNumLabel>("RightBgSprite/CoinNumLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionCoinNumLabel>("RightBgSprite/TransactionInfoView/CoinNumLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionLeftCoinNumLabel>(
            "RightBgSprite/TransactionInfoView/LeftCoinNumLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionGameIDOneINputSpite>(
            "RightBgSprite/TransactionInfoView/GameIDOneInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionGameIDTwoINputSpite>(
            "RightBgSprite/TransactionInfoView/GameIDTwoInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::TransactionNumINputSpite>(
            "RightBgSprite/TransactionInfoView/TransactionNumInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeCoinNumLabel>("RightBgSprite/ExchangeInfoView/CoinNumLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeLeftCoinNumLabel>("RightBgSprite/ExchangeInfoView/LeftCoinNumLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeTarvoIDOneInputSprite>(
            "RightBgSprite/ExchangeInfoView/TarvoIDOneInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeTarvoIDTwoInputSprite>(
            "RightBgSprite/ExchangeInfoView/TarvoIDTwoInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeNumInputSprite>(
            "RightBgSprite/ExchangeInfoView/ExchangeNumInputSprite"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeRotioLabel>("RightBgSprite/ExchangeInfoView/ExchangeRotioLabel"),
        WidgetAt<&UITarvoFishCoinTradeWnd::ExchangeZanshiNumLabel>(
            "RightBgSprite/ExchangeInfoView/ExchangeZanshiNumNumLabel"),
    };
    return widgets;
}

UITarvoFishCoinTradeWnd::DirectionWidgets UITarvoFishCoinTradeWnd::Widgets(bool exchange) {
    if (exchange)
        return {ExchangeCoinNumLabel, ExchangeLeftCoinNumLabel, ExchangeTarvoIDOneInputSprite,
                ExchangeTarvoIDTwoInputSprite, ExchangeNumInputSprite};
    return {TransactionCoinNumLabel, TransactionLeftCoinNumLabel, TransactionGameIDOneINputSpite,
            TransactionGameIDTwoINputSpite, TransactionNumINputSpite};
}

// The opener's switches are in by now.
void UITarvoFishCoinTradeWnd::OnFirstFrame() {
    isExchange = false;
    ResetSomeViewsShow();
    if (transSwitch == 1 && exchangeSwitch == 1)
        return TransactionAndExchangeLaunchRequest();
    if (transSwitch == 1 && exchangeSwitch == 0) {
        m_Tabs->SetActive(false);
        return TransactionAndExchangeLaunchRequest();
    }
    if (transSwitch == 0 && exchangeSwitch == 1) {
        m_Tabs->SetActive(false);
        isExchange = true;
        UpdateViewInfo();
        TransactionAndExchangeLaunchRequest();
    }
}

void UITarvoFishCoinTradeWnd::TransactionAndExchangeLaunchRequest() {
    StartRoutine(Launch(isExchange));
}

void UITarvoFishCoinTradeWnd::UpdateViewInfo() {
    TransactionInfoViewTransform->SetActive(!isExchange);
    UserSprite->GetNode().SetActive(!isExchange);
    ExchangeInfoViewTransform->SetActive(isExchange);
    ZanshiSprite->GetNode().SetActive(isExchange);
    ResetSomeViewsShow();
}

void UITarvoFishCoinTradeWnd::ResetSomeViewsShow() {
    for (const Ref<Label>& label : {CoinNumLabel, ExchangeCoinNumLabel, ExchangeLeftCoinNumLabel, ExchangeRotioLabel,
                                    ExchangeZanshiNumLabel, TransactionCoinNumLabel, TransactionLeftCoinNumLabel})
        SetText(label, "");
    HeadImageTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    VipSpite->SetSprite("vip_0");
    SetText(NickNameLabel, "");
    SetText(IDLabel, "ID:");
    for (const Ref<TextInput>& input :
         {TransactionGameIDOneINputSpite, TransactionGameIDTwoINputSpite, TransactionNumINputSpite,
          ExchangeTarvoIDOneInputSprite, ExchangeTarvoIDTwoInputSprite, ExchangeNumInputSprite})
        SetText(input, "");
}

void UITarvoFishCoinTradeWnd::ShowTab(bool exchange) {
    if (isExchange == exchange)
        return;
    isExchange = exchange;
    UpdateViewInfo();
    TransactionAndExchangeLaunchRequest();
}

void UITarvoFishCoinTradeWnd::ShowHead(std::optional<u32> head) {
    if (head)
        HeadImageTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*head, 0));
}

Routine UITarvoFishCoinTradeWnd::Launch(bool exchange) {
    auto request = WebService::Post(exchange ? ExchangeLaunch : TransferLaunch, TransactionLaunchInputParameter());
    const std::optional<Json> data = co_await request;
    // A reply of the direction that the player has left would set the other direction's spendable amount.
    if (request.Succeeded() && exchange == isExchange)
        ApplyLaunch(exchange, data);
}

UITarvoFishCoinTradeWnd::LaunchData UITarvoFishCoinTradeWnd::ReadLaunch(const Json& data) {
    LaunchData read;
    if (const Json fina = data["fina"]; fina.IsObject()) {
        read.hasFina = true;
        read.current = fina["current"].Text();
        // A spendable amount that is not a number allows nothing.
        const std::optional<i64> spendable = TradeRules::ParseAmount(fina["canexchange"].Text());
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
    const LaunchData read = data ? ReadLaunch(*data) : LaunchData{};
    SetText(CoinNumLabel, read.current);
    SetText(widgets.spendable, read.spendableText);
    SetText(widgets.balance, read.hasFina ? "Balance：" + read.current : "");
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
    for (const Ref<TextInput>& input : {widgets.firstId, widgets.secondId, widgets.amount})
        SetText(input, "");
    if (exchange) {
        SetText(ExchangeZanshiNumLabel, "");
        StartRoutine(LoadRatios());
    }
}

std::optional<std::vector<ExchangeRatioInfoModel>> UITarvoFishCoinTradeWnd::ReadBands(const Json& data) {
    std::vector<ExchangeRatioInfoModel> bands;
    for (const Json& band : data["radioconfig"].Items()) {
        const auto low = band["goldmin"].TryNumber<i32>(), high = band["goldmax"].TryNumber<i32>();
        const auto ratio = band["radio"].TryNumber<i32>();
        if (!low || !high || !ratio)
            return std::nullopt;
        bands.push_back({*low, *high, *ratio});
    }
    return bands;
}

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
        ShowRatio(exchangeRatioList.front().radio);
    }
}

void UITarvoFishCoinTradeWnd::ShowRatio(i32 ratio) {
    rotioNum = ratio;
    SetText(ExchangeRotioLabel, TradeRules::RatioText(ratio));
}

void UITarvoFishCoinTradeWnd::ShowExchangeZanshiNum() {
    const std::string text = ExchangeNumInputSprite->Text();
    if (text.empty())
        return;
    const std::optional<i64> amount = TradeRules::ParseAmount(text);
    if (!amount)
        return SetText(ExchangeZanshiNumLabel, "");
    if (exchangeRatioList.empty()) {
        rotioNum = 0;
        SetText(ExchangeRotioLabel, "");
    } else {
        ShowRatio(TradeRules::PickRatio(exchangeRatioList, *amount));
    }
    SetText(ExchangeZanshiNumLabel, rotioNum < 1 ? "" : std::to_string(TradeRules::Diamonds(*amount, rotioNum)));
}

void UITarvoFishCoinTradeWnd::Submit() {
    WindowsManager& windows = WindowsManager::Instance();
    // The confirmation shows one trade; another waits until it has closed.
    if (windows.GetWindow(TradeExchangeComfirmInfoWnd::WindowPath))
        return;
    const DirectionWidgets widgets = Widgets(isExchange);
    const TradeRules::Entries entries{isExchange,
                                      ApplictionCallback::GetInstance().isBindThirdPartyAccound,
                                      widgets.firstId->Text(),
                                      widgets.secondId->Text(),
                                      widgets.amount->Text(),
                                      canUseCoinsNum};
    if (const auto refusal = TradeRules::SubmitRefusal(entries))
        return Tip(*refusal);
    const bool exchange = isExchange;
    const i32 ratio = exchange ? rotioNum : 0;
    windows.Open<TradeExchangeComfirmInfoWnd>(this, [=](TradeExchangeComfirmInfoWnd& confirm) {
        confirm.isExchange = exchange;
        confirm.InputID = entries.secondId;
        confirm.InputCoinNum = entries.amount;
        confirm.ratio = ratio;
    });
}
