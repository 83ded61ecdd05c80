// Moves fish coins out of the game account through the web service: to another game account, or into diamonds on an
// account of the operator's platform. The window checks what was typed; the confirmation window carries the trade out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/trade/trade_rules.h"

class Label;
class Sprite;
class TextInput;

class UITarvoFishCoinTradeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "CoinTrade/UI/UITarvoFishCoinTradeWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<UITarvoFishCoinTradeWnd> Instance;
    static std::span<const WidgetField<UITarvoFishCoinTradeWnd>> DeclaredWidgets();

    // Set by the opener before the first frame: 1 offers that direction.
    i32 transSwitch = 0;
    i32 exchangeSwitch = 0;

    // Asks for the balance of the current direction again.
    void TransactionAndExchangeLaunchRequest();

    bool IsExchange() const { return isExchange; }
    i32 Ratio() const { return rotioNum; }
    i64 Spendable() const { return canUseCoinsNum; }

    // What a launch reply's data shows, read whole before any of it is applied.
    struct LaunchData {
        bool hasFina = false;
        std::string current;
        std::string spendableText;
        i64 spendable = 0;
        bool hasMain = false;
        std::optional<u32> head;  // Nothing keeps the picture.
        std::string vipLevel, nickname, id;
    };
    static LaunchData ReadLaunch(const Json& data);
    // Nothing for a reply with a band that is not three numbers.
    static std::optional<std::vector<ExchangeRatioInfoModel>> ReadBands(const Json& data);

private:
    // A widget that the layout may lack is left alone.
    template <class T>
    static void SetText(const Ref<T>& widget, std::string_view text) {
        if (widget)
            widget->SetText(text);
    }

    // One direction's spendable amount, balance and three entries.
    struct DirectionWidgets {
        Ref<Label>& spendable;
        Ref<Label>& balance;
        Ref<TextInput>& firstId;
        Ref<TextInput>& secondId;
        Ref<TextInput>& amount;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void UpdateViewInfo();
    void ResetSomeViewsShow();
    void ShowTab(bool exchange);
    void ShowTransferTab();
    void ShowExchangeTab();
    void OpenRules();
    void OpenRecords();
    void ShowHead(std::optional<u32> head);
    DirectionWidgets Widgets(bool exchange);
    Routine Launch(bool exchange);
    Routine LoadRatios();
    void ApplyLaunch(bool exchange, const std::optional<Json>& data);
    void ShowExchangeZanshiNum();
    void ShowRatio(i32 ratio);
    void Submit();

    bool isExchange = false;
    std::vector<ExchangeRatioInfoModel> exchangeRatioList;
    i32 rotioNum = 0;
    i64 canUseCoinsNum = 0;

    Ref<Label> TransactionCoinNumLabel, TransactionLeftCoinNumLabel, ExchangeCoinNumLabel, ExchangeLeftCoinNumLabel;
    Ref<TextInput> TransactionGameIDOneINputSpite, TransactionGameIDTwoINputSpite, TransactionNumINputSpite;
    Ref<TextInput> ExchangeTarvoIDOneInputSprite, ExchangeTarvoIDTwoInputSprite, ExchangeNumInputSprite;
    Ref<Node> TransactionInfoViewTransform, ExchangeInfoViewTransform, m_Tabs;
    Ref<Sprite> UserSprite, ZanshiSprite, HeadImageTexture, VipSpite;
    Ref<Label> NickNameLabel, IDLabel, CoinNumLabel, ExchangeRotioLabel, ExchangeZanshiNumLabel;
};
