// The trade window's entries: each direction's three inputs, the diamonds that the amount typed for an exchange
// would bring, and the check of what was typed before the confirmation opens.
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 TipSeconds = 3;

void Tip(std::string_view text) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, TipSeconds);
}

}  // namespace

// The members are references to the window's own fields, so the result must not outlive the
// window. The values follow the order of DirectionWidgets; as the first two are both labels,
// swapping them would still compile and show each amount in the other's place.
UITarvoFishCoinTradeWnd::DirectionWidgets UITarvoFishCoinTradeWnd::Widgets(bool exchange) {
    if (exchange)
        return {ExchangeCoinNumLabel, ExchangeLeftCoinNumLabel, ExchangeTarvoIDOneInputSprite,
                ExchangeTarvoIDTwoInputSprite, ExchangeNumInputSprite};
    return {TransactionCoinNumLabel, TransactionLeftCoinNumLabel, TransactionGameIDOneINputSpite,
            TransactionGameIDTwoINputSpite, TransactionNumINputSpite};
}

void UITarvoFishCoinTradeWnd::ShowExchangeZanshiNum() {
    const std::string text = ExchangeNumInputSprite->Text();
    // An empty input changes nothing here; ResetSomeViewsShow and ApplyLaunch, which empty it,
    // clear the diamonds themselves.
    if (text.empty())
        return;
    const std::optional<i64> amount = TradeRules::ParseAmount(text);
    if (!amount)
        return SetText(ExchangeZanshiNumLabel, "");
    if (exchangeRatioList.empty()) {
        rotioNum = 0;
        SetText(ExchangeRotioLabel, "");
    } else {
        // Stores the band's ratio in rotioNum, which the last line divides by, so it has to run
        // first. An amount of 250 in a band of 80 shows the rate 80 and 3 diamonds.
        ShowRatio(TradeRules::PickRatio(exchangeRatioList, *amount));
    }
    // A ratio below 1 shows a blank, whereas an amount too small for one diamond, such as 50 at
    // 80, shows "0".
    SetText(ExchangeZanshiNumLabel, rotioNum < 1 ? "" : std::to_string(TradeRules::Diamonds(*amount, rotioNum)));
}

void UITarvoFishCoinTradeWnd::Submit() {
    WindowsManager& windows = WindowsManager::Instance();
    // The confirmation shows one trade; another waits until it has closed.
    if (windows.GetWindow(TradeExchangeComfirmInfoWnd::WindowPath))
        return;
    const DirectionWidgets widgets = Widgets(isExchange);
    // The values follow the field order of Entries. The texts are read once, so the confirmation
    // gets the very ones that were checked.
    const TradeRules::Entries entries{isExchange,
                                      ApplictionCallback::GetInstance().isBindThirdPartyAccound,
                                      widgets.firstId->Text(),
                                      widgets.secondId->Text(),
                                      widgets.amount->Text(),
                                      canUseCoinsNum};
    if (const auto refusal = TradeRules::SubmitRefusal(entries))
        return Tip(*refusal);
    const bool exchange = isExchange;
    // A transfer has no ratio and passes 0, even if rotioNum still holds one from an exchange.
    const i32 ratio = exchange ? rotioNum : 0;
    // Captures copies, so the confirmation does not depend on the inputs or the direction staying
    // as they are. Handing over secondId is enough, since SubmitRefusal has made sure that it
    // equals firstId.
    windows.Open<TradeExchangeComfirmInfoWnd>(this, [=](TradeExchangeComfirmInfoWnd& confirm) {
        confirm.isExchange = exchange;
        confirm.InputID = entries.secondId;
        confirm.InputCoinNum = entries.amount;
        confirm.ratio = ratio;
    });
}
