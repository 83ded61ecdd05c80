/*
 * Runs the trade window's two directions: it picks the first one, switches between them and blanks
 * what the previous one showed. OnCreate binds the widgets, OnFirstFrame chooses the start from
 * the opener's two switches, and ShowTab handles later changes. A change sets isExchange first,
 * then resets the views, then starts Launch, whose reply fills the blanked labels. isExchange is
 * the state that the views, the request and the check of its reply all go by.
 */
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "shop/trade/trade_tip_info_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UITarvoFishCoinTradeWnd);

void UITarvoFishCoinTradeWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // Needs the widgets bound by the line above. Only the exchange's amount is watched, since a
    // transfer has no diamonds to work out.
    ExchangeNumInputSprite->Changed.Add(this, [this] { ShowExchangeZanshiNum(); });
}

std::span<const WidgetField<UITarvoFishCoinTradeWnd>> UITarvoFishCoinTradeWnd::DeclaredWidgets() {
    // The strings are node paths in the window's layout, so a node renamed there must be renamed
    // here too. Member names need not match them: ExchangeZanshiNumLabel is bound to a node called
    // ExchangeZanshiNumNumLabel.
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
        RepeatsAt<&UITarvoFishCoinTradeWnd::ShowTransferTab>("OptionTab/TransactionTab",
                                                             "a query that changes nothing"),
        RepeatsAt<&UITarvoFishCoinTradeWnd::ShowExchangeTab>("OptionTab/ExchangeTab", "a query that changes nothing"),
        ClickAt<&CloseWindowOf<UITarvoFishCoinTradeWnd>>("CloseBtn"),
        ClickAt<&UITarvoFishCoinTradeWnd::OpenRules>("InfoView"),
        ClickAt<&UITarvoFishCoinTradeWnd::OpenRecords>("RecordListSprite"),
        ClickAt<&UITarvoFishCoinTradeWnd::Submit>("RightBgSprite/CommitSprite"),
    };
    return widgets;
}

// The opener's switches are in by now.
void UITarvoFishCoinTradeWnd::OnFirstFrame() {
    isExchange = false;
    ResetSomeViewsShow();
    // Both directions on offer: the tabs stay and the window starts with the transfer. A pair of
    // switches that none of the three tests matches, such as 0 and 0, leaves the window blank and
    // sends no request.
    if (transSwitch == 1 && exchangeSwitch == 1)
        return TransactionAndExchangeLaunchRequest();
    if (transSwitch == 1 && exchangeSwitch == 0) {
        // The two direction toggles are children of this node, so hiding it holds the window to
        // the one direction on offer.
        m_Tabs->SetActive(false);
        return TransactionAndExchangeLaunchRequest();
    }
    if (transSwitch == 0 && exchangeSwitch == 1) {
        m_Tabs->SetActive(false);
        // Has to come before the next two calls, which both read it. This is the only start that
        // calls UpdateViewInfo, because the other two keep the views as the layout has them.
        isExchange = true;
        UpdateViewInfo();
        TransactionAndExchangeLaunchRequest();
    }
}

void UITarvoFishCoinTradeWnd::TransactionAndExchangeLaunchRequest() {
    // The direction is handed over as a value, so that Launch can compare the one it asked for
    // with the one shown when the reply arrives.
    StartRoutine(Launch(isExchange));
}

void UITarvoFishCoinTradeWnd::UpdateViewInfo() {
    TransactionInfoViewTransform->SetActive(!isExchange);
    UserSprite->GetNode().SetActive(!isExchange);
    ExchangeInfoViewTransform->SetActive(isExchange);
    ZanshiSprite->GetNode().SetActive(isExchange);
    // The labels shared by both directions, such as the nickname and the coins, would otherwise
    // keep the old values until the new reply.
    ResetSomeViewsShow();
}

void UITarvoFishCoinTradeWnd::ResetSomeViewsShow() {
    // Blanks the labels of both directions whatever isExchange says, so it is right before and
    // after a change.
    for (const Ref<Label>& label : {CoinNumLabel, ExchangeCoinNumLabel, ExchangeLeftCoinNumLabel, ExchangeRotioLabel,
                                    ExchangeZanshiNumLabel, TransactionCoinNumLabel, TransactionLeftCoinNumLabel})
        SetText(label, "");
    // Head 0 and "vip_0" are the same defaults that ApplyLaunch falls back on for a reply without
    // player details.
    HeadImageTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    VipSpite->SetSprite("vip_0");
    SetText(NickNameLabel, "");
    SetText(IDLabel, "ID:");
    // Should emptying ExchangeNumInputSprite raise Changed, ShowExchangeZanshiNum returns at once
    // on the empty text.
    for (const Ref<TextInput>& input :
         {TransactionGameIDOneINputSpite, TransactionGameIDTwoINputSpite, TransactionNumINputSpite,
          ExchangeTarvoIDOneInputSprite, ExchangeTarvoIDTwoInputSprite, ExchangeNumInputSprite})
        SetText(input, "");
}

void UITarvoFishCoinTradeWnd::ShowTab(bool exchange) {
    // Without this, pressing the tab already shown would wipe the typed entries and ask for the
    // balance again.
    if (isExchange == exchange)
        return;
    isExchange = exchange;
    UpdateViewInfo();
    TransactionAndExchangeLaunchRequest();
}

void UITarvoFishCoinTradeWnd::ShowHead(std::optional<u32> head) {
    // No value means that the service named no preset head, so the picture set earlier stays.
    if (head)
        HeadImageTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*head, 0));
}

void UITarvoFishCoinTradeWnd::ShowTransferTab() {
    ShowTab(false);
}

void UITarvoFishCoinTradeWnd::ShowExchangeTab() {
    ShowTab(true);
}

void UITarvoFishCoinTradeWnd::OpenRules() {
    WindowsManager::Instance().Open<TradeTipInfoWnd>();
}

void UITarvoFishCoinTradeWnd::OpenRecords() {
    WindowsManager::Instance().Open<TradeRecordListWnd>();
}
