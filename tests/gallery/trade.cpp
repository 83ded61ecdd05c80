/*
 * Registers scenes of the trade and notice windows, stepping from the filled form through the
 * confirmation to the records, with one script per stop on the way. The trade scripts start with
 * ReachTrade, and those that fill in an exchange switch to its tab with ShowExchange first. The
 * closing table lists tabs that an entry leaves selected, where a press asks for nothing, and
 * names for each another entry that presses it from the other tab.
 */
#include "tests/gallery/gallery.h"
#include "tests/shop/trade_test.h"

namespace {

using namespace trade_test;

const GalleryEntry transfer("trade_transfer", UITarvoFishCoinTradeWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2500");
});
const GalleryEntry exchange("trade_exchange", UITarvoFishCoinTradeWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    ShowExchange(game);
    Enter(game, Exchange, PlatformMember, PlatformMember, "12000");
});
const GalleryEntry guest("trade_guest", UITarvoFishCoinTradeWnd::WindowPath, [](Game& game) {
    // Passing false leaves the account an unbound guest, which is what makes the commit below end
    // in a refusal instead of the confirmation window.
    ReachTrade(game, false);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2500");
    game.Tap("RightBgSprite/CommitSprite");
    RunUntilTextShown(game, "Tourist account can not initiate transaction, please bind first");
});
const GalleryEntry confirmTransfer("trade_confirm_transfer", TradeExchangeComfirmInfoWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2500");
    // Stops before CommitBtn is tapped, so the confirmation stays open and no trade is made.
    OpenConfirmation(game);
});
const GalleryEntry confirmExchange("trade_confirm_exchange", TradeExchangeComfirmInfoWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    ShowExchange(game);
    Enter(game, Exchange, PlatformMember, PlatformMember, "12000");
    OpenConfirmation(game);
    game.RunFor(1);
});
const GalleryEntry records("trade_records", TradeRecordListWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    // Two trades give the list two records, of 1200 and 3400. Each confirmation must have closed
    // before the form is filled again, or the next entry would meet a window still on top of it.
    for (const char* amount : {"1200", "3400"}) {
        Enter(game, Transfer, BotGameId(game), BotGameId(game), amount);
        OpenConfirmation(game);
        game.Tap("CommitBtn");
        game.RunUntilClosed(TradeExchangeComfirmInfoWnd::WindowPath);
        game.RunFor(1);
    }
    game.Tap("RecordListSprite");
    game.RunUntilOpen(TradeRecordListWnd::WindowPath);
    game.RunFor(3);  // Until the tip of the last trade has gone.
});
const GalleryEntry noRecords("trade_records_empty", TradeRecordListWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    game.Tap("RecordListSprite");
    game.RunUntilOpen(TradeRecordListWnd::WindowPath);
    // Leaving the window on the exchange tab is what lets this entry cover the press of the
    // transaction tab, which trade_records cannot.
    game.Tap("ButtonType/ExchangeToggle");
    game.RunFor(1);
});
const GalleryEntry rules("trade_rules", TradeTipInfoWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    game.Tap("InfoView");
    game.RunUntilOpen(TradeTipInfoWnd::WindowPath);
    // An open window need not show its text yet, so the script waits for the heading as well.
    RunUntilTextShown(game, "Transfer rules");
});
// OpenNotices serves as the whole script here and as the first step of the next entry, which then
// changes tab.
const GalleryEntry notices("notice_window", UINoticeWnd::WindowPath, OpenNotices);
const GalleryEntry events("notice_window_events", UINoticeWnd::WindowPath, [](Game& game) {
    OpenNotices(game);
    game.Tap("ButtonType/GameActivityToggle");
    RunUntilTextShown(game, "Double gold weekend");
    game.RunFor(0.5f);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"notice_window", "ButtonType/GameNoticeToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; notice_window_events "
     "presses it from the other tab"},
    {"notice_window_events", "ButtonType/GameActivityToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; notice_window presses it "
     "from the other tab"},
    {"trade_exchange", "OptionTab/ExchangeTab",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; trade_transfer presses it "
     "from the other tab"},
    {"trade_guest", "OptionTab/TransactionTab",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; trade_exchange presses it "
     "from the other tab"},
    {"trade_transfer", "OptionTab/TransactionTab",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; trade_exchange presses it "
     "from the other tab"},
    {"trade_records", "ButtonType/TransactionToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; trade_records_empty "
     "presses it from the other tab"},
    {"trade_records_empty", "ButtonType/ExchangeToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; trade_records presses it "
     "from the other tab"},
};

}  // namespace
