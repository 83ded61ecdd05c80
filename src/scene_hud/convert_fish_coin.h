// The small window in which a player trades torpedoes for fish coins and back: a platinum torpedo is worth the
// configured number of fish coins, a gold one half as many. The server makes the trade. Opened from the hall it also
// offers the way to the fish-coin tables.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class AlphaTween;
class Label;
class Sprite;

class ConvertFishCoin final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/ConvertFishCoin/ConvertFishCoin";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage | LivesWith::Table};
    static constexpr u32 WhiteBullet = 915;
    static constexpr u32 GoldBullet = 910;
    static constexpr u8 FishCoinTables = 25;
    static std::span<const WidgetField<ConvertFishCoin>> DeclaredWidgets();

    // Whether the way to the tables is offered; the table clears it as it opens the window.
    bool HideBl = true;

    void UpdateInfo();
    // Before a torpedo is given away; a refusal is shown.
    static bool Judeg(u32 item);
    static void SendCoin(u32 item);
    // False, with the refusal shown, when the fish coins are too few.
    static bool SendBullet(u32 item, u32 price);

    // "X5" for five fish coins a torpedo; a gold torpedo's half may end in ".5".
    static std::string RateText(u32 fishCoins, bool half);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    static u32 FishCoinsForWhite();
    static u32 ItemSum(u32 item);
    void GiveBullet(u32 item);
    void BuyBullet(u32 item, u32 price);
    // The four trades: a torpedo given for fish coins, or bought with them.
    void OnClickplattoCoin();
    void OnClickCointoPlat();
    void OnClickGoldtoCoin();
    void OnClickCoinToGold();
    void QuickJoin();

    Ref<AlphaTween> mTween;
    Ref<Sprite> m_Frame;
    // The trades' rates, in the order of the trades.
    Ref<Label> m_WhiteGivenRate, m_WhiteBoughtRate, m_GoldGivenRate, m_GoldBoughtRate;
    Ref<Node> m_QuickJoinRow;
    Ref<Label> m_FishCoins, m_GoldBullets, m_WhiteBullets;
    // One trade at a time, whichever of the four.
    SpendGuard m_Spend{"A trade of torpedoes and fish coins"};
};
