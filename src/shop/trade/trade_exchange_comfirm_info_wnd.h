// The second step of a fish-coin trade: who owns the receiving ID and on what terms, then the trade itself. It shows
// one trade from its opening to its close, and commits exactly what it shows.
#pragma once

#include <string>

#include "base/json.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;

class TradeExchangeComfirmInfoWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "CoinTrade/UI/TradeExchangeComfirmInfoWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<TradeExchangeComfirmInfoWnd> Instance;
    static std::span<const WidgetField<TradeExchangeComfirmInfoWnd>> DeclaredWidgets();

    // Set by the opener before the first frame.
    bool isExchange = false;
    std::string InputID;
    std::string InputCoinNum;
    i32 ratio = 0;

    void TransactionAndExchangeComfirmRequest();
    void TransactionAndExchangeCommitRequest();

    // Whether a picture address may be fetched: the web only.
    static bool IsPictureAddress(std::string_view address);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine Confirm();
    Routine Commit();
    Routine LoadLocalImage(std::string address);
    void ShowExchangeTerms(const Json& data);
    void ShowTransferTerms(const Json& data);
    void ShowPresetHead();

    // The trade as set up; what is typed elsewhere afterwards changes nothing here.
    std::string m_Id, m_Amount;
    i64 m_Diamonds = 0;
    // Held until the web service answers, which a request's own time-outs make sure of within CommitSeconds.
    static constexpr f64 CommitSeconds = 45;
    SpendGuard m_Commit{"A fish-coin trade", CommitSeconds};

    Ref<Label> TitleLabel, AccountTypeNameLabel, NicknameLabel, IDLabel, MoneyViewContentLabel, RotioViewContentLabel,
        DiamondViewContentLabel, TransactionMoneyViewContentLabel, ExchangeTipLabel, TransactionTipLabel;
    Ref<Sprite> UserHeadImageSprite;
    Ref<Node> MoneyViewTransform, RotioViewTransform, DiamondViewTransform, TransactionMoneyViewTransform;
};
