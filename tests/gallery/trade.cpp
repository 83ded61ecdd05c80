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
    ReachTrade(game, false);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2500");
    game.Tap("RightBgSprite/CommitSprite");
    RunUntilTextShown(game, "Tourist account can not initiate transaction, please bind first");
});
const GalleryEntry confirmTransfer("trade_confirm_transfer", TradeExchangeComfirmInfoWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2500");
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
    game.Tap("ButtonType/ExchangeToggle");
    game.RunFor(1);
});
const GalleryEntry rules("trade_rules", TradeTipInfoWnd::WindowPath, [](Game& game) {
    ReachTrade(game);
    game.Tap("InfoView");
    game.RunUntilOpen(TradeTipInfoWnd::WindowPath);
    RunUntilTextShown(game, "Transfer rules");
});
const GalleryEntry notices("notice_window", UINoticeWnd::WindowPath, OpenNotices);
const GalleryEntry events("notice_window_events", UINoticeWnd::WindowPath, [](Game& game) {
    OpenNotices(game);
    game.Tap("ButtonType/GameActivityToggle");
    RunUntilTextShown(game, "Double gold weekend");
    game.RunFor(0.5f);
});

}  // namespace
