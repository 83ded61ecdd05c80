// The ways into the fish-coin trade and the notices that their tests and the gallery share.
#pragma once

#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "sandbox/sandbox.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "shop/trade/trade_tip_info_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "tests/hall/rooms_test.h"

namespace trade_test {

// Both prefixes end in a slash, so a child's name is appended to them as it stands.
constexpr const char* Transfer = "RightBgSprite/TransactionInfoView/";
constexpr const char* Exchange = "RightBgSprite/ExchangeInfoView/";
// A member of the operator's platform that the sandbox knows.
constexpr const char* PlatformMember = "reefdiver";

// Links a Google account, as the binding window does.
inline void BindAccount(Game& game) {
    // No binding window is opened here, so its flag is set by hand before the login starts.
    ApplictionCallback::GetInstance().isInBindThirdPartyWnd = true;
    GameAppliction::GetInstance().googleLogin();
    game.RunUntil([] { return ApplictionCallback::GetInstance().isBindThirdPartyAccound; }, "the binding");
    // The condition acts as well as tests: it tries the tap at each poll until one lands.
    game.RunUntil([&] { return game.TryTapText("Great"); }, "the binding's reward");
    game.RunFor(1);
}

inline void OpenTrade(Game& game) {
    game.Tap("ButtonItem/ButtonBag");
    game.RunUntilOpen(UITarvoFishCoinTradeWnd::WindowPath);
    // The window opens before its balance has come, and tests compare that label at once.
    game.RunUntil([&] { return !game.Text("RightBgSprite/CoinNumLabel").empty(); }, "the balance");
}

// Pass false to stay a guest. The binding is done on the main page, before the trade opens.
inline void ReachTrade(Game& game, bool bound = true) {
    ReachMainPage(game);
    if (bound)
        BindAccount(game);
    OpenTrade(game);
}

// The front bot is also the account whose gold the transfer test reads, so the ID and the balance
// belong together.
inline std::string BotGameId(Game& game) {
    return std::to_string(game.Server().Accounts().Bots().front()->role.GameID);
}

// Fills one direction's three entries.
inline void Enter(Game& game, const char* view, std::string_view first, std::string_view second,
                  std::string_view amount) {
    // The string_view makes this a comparison of the characters; two plain pointers would compare
    // addresses.
    const bool exchange = std::string_view(view) == Exchange;
    game.Type(std::string(view) + (exchange ? "TarvoIDOneInputSprite" : "GameIDOneInputSprite"), first);
    game.Type(std::string(view) + (exchange ? "TarvoIDTwoInputSprite" : "GameIDTwoInputSprite"), second);
    game.Type(std::string(view) + (exchange ? "ExchangeNumInputSprite" : "TransactionNumInputSprite"), amount);
    game.RunFor(0.3f);
}

inline void ShowExchange(Game& game) {
    game.Tap("OptionTab/ExchangeTab");
    // The ratio comes after the tab is shown, and the diamonds of an amount depend on it.
    game.RunUntil([&] { return !game.Text(std::string(Exchange) + "ExchangeRotioLabel").empty(); }, "the ratio");
}

inline void OpenConfirmation(Game& game) {
    game.Tap("RightBgSprite/CommitSprite");
    game.RunUntilOpen(TradeExchangeComfirmInfoWnd::WindowPath);
    // This wait ends when the receiver's name arrives. A test whose receiver gets no name must tap
    // the button itself, or it would wait here in vain.
    game.RunUntil([&] { return !game.Text("NicknameLabel").empty(); }, "the receiver");
    game.RunFor(0.5f);
}

inline void OpenNotices(Game& game) {
    ReachMainPage(game);
    game.Tap("GameNotice/GameNoticeBtn");
    game.RunUntilOpen(UINoticeWnd::WindowPath);
    game.RunUntil([&] { return !game.Text("Context/Title").empty(); }, "the first notice");
    game.RunFor(0.5f);
}

}  // namespace trade_test
