/*
 * Lays out the confirmation for one trade, either an exchange into diamonds or a transfer to
 * another player, and starts its two requests. The opener fills the public inputs after creation,
 * and OnFirstFrame copies the ID and amount, shows the parts for that kind of trade and starts
 * Confirm. The commit button starts Commit, which sends the copied values, with m_Commit holding
 * back a second press.
 */
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "shop/trade/trade_rules.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(TradeExchangeComfirmInfoWnd);

std::span<const WidgetField<TradeExchangeComfirmInfoWnd>> TradeExchangeComfirmInfoWnd::DeclaredWidgets() {
    static constexpr WidgetField<TradeExchangeComfirmInfoWnd> widgets[]{
        WidgetAt<&TradeExchangeComfirmInfoWnd::TitleLabel>("WndTitle"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::AccountTypeNameLabel>("AccountTypeNameLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::UserHeadImageSprite>("Head/HeadImage"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::NicknameLabel>("NicknameLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::IDLabel>("IDLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::MoneyViewTransform>("MoneyView"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::MoneyViewContentLabel>("MoneyView/ContentLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::RotioViewTransform>("RotioView"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::RotioViewContentLabel>("RotioView/ContentLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::DiamondViewTransform>("DiamondView"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::DiamondViewContentLabel>("DiamondView/ContentLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::TransactionMoneyViewTransform>("TransactionMoneyView"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::TransactionMoneyViewContentLabel>("TransactionMoneyView/ContentLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::ExchangeTipLabel>("ExchangeTipLabel"),
        WidgetAt<&TradeExchangeComfirmInfoWnd::TransactionTipLabel>("TransactionTipLabel"),
        ClickAt<&CloseWindowOf<TradeExchangeComfirmInfoWnd>>("CloseWnd"),
        // One press moves the coins once: the next waits for this one's answer.
        SendsAt<&TradeExchangeComfirmInfoWnd::TransactionAndExchangeCommitRequest,
                &TradeExchangeComfirmInfoWnd::m_Commit>("CommitBtn", UntilReply()),
    };
    return widgets;
}

void TradeExchangeComfirmInfoWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

// The opener's inputs are in by now.
void TradeExchangeComfirmInfoWnd::OnFirstFrame() {
    // Only the ID and the amount are copied. Commit reads isExchange and ratio again, so the
    // opener must leave those two alone from here on.
    m_Id = InputID;
    m_Amount = InputCoinNum;
    // The diamonds are worked out once, so the number shown is the number committed. An amount
    // that does not parse counts as 0, and a transfer has 0 diamonds.
    m_Diamonds = isExchange ? TradeRules::Diamonds(TradeRules::ParseAmount(m_Amount).value_or(0), ratio) : 0;
    // These three parts belong to an exchange and the transaction ones to a transfer, so one set
    // is always hidden.
    for (const Ref<Node>& part : {MoneyViewTransform, RotioViewTransform, DiamondViewTransform})
        part->SetActive(isExchange);
    ExchangeTipLabel->GetNode().SetActive(isExchange);
    TransactionMoneyViewTransform->SetActive(!isExchange);
    TransactionTipLabel->GetNode().SetActive(!isExchange);
    TitleLabel->SetText(isExchange ? "Exchange confirmation" : "Transfer confirmation");
    AccountTypeNameLabel->SetText(isExchange ? "TARVO ID:" : "Transfer in ID:");
    if (isExchange)
        MoneyViewContentLabel->SetText(m_Amount);
    else
        TransactionMoneyViewContentLabel->SetText("         " + m_Amount);
    IDLabel->SetText("ID:" + m_Id);
    // These texts wait for the service's answer. They are blanked so that the layout's own text
    // does not show meanwhile, and they stay blank if the request fails.
    for (const Ref<Label>& label :
         {RotioViewContentLabel, DiamondViewContentLabel, ExchangeTipLabel, NicknameLabel, TransactionTipLabel})
        label->SetText("");
    // Comes before the request, so a picture from the answer replaces the preset head and a failed
    // request leaves it in place.
    ShowPresetHead();
    TransactionAndExchangeComfirmRequest();
}

// The face shown at opening, and the fallback when the receiver has no picture that can be used.
void TradeExchangeComfirmInfoWnd::ShowPresetHead() {
    UserHeadImageSprite->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

void TradeExchangeComfirmInfoWnd::TransactionAndExchangeComfirmRequest() {
    StartRoutine(Confirm());
}

// Commit runs as a routine, so the window goes on drawing while the service is awaited.
void TradeExchangeComfirmInfoWnd::TransactionAndExchangeCommitRequest() {
    StartRoutine(Commit());
}
