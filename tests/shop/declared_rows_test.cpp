// The rows and panels of the shop's windows that are no windows of their own declare their widgets just as a window
// does; each table must hold against the node of its window's layout that it is bound under.
#include <gtest/gtest.h>

#include "shop/bag/ui_address_wnd.h"
#include "shop/bag/ui_bag_item_element.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

namespace {

// An entry gives the class name, the window whose layout holds it, the node path within that
// layout and the widget table to check. A class bound under several nodes has an entry for each,
// because a child renamed under one node breaks only that binding: PayPage is checked under three
// views, and LocationRow under both the state list and the city list.
TEST(ShopDeclaredRows, EveryRowsTableHoldsAgainstItsLayout) {
    // Nothing below names this object, but it is built before the check and lives until the test
    // ends, so the layouts are examined while a game exists.
    const Game game;
    // The list is kept by hand. A new row class, or a further node for an old one, needs its own
    // entry, or this test will not notice a mismatch there.
    ExpectRowsInTheirLayouts({
        {"UIBagItemElement", UIBagWnd::WindowPath, "Scroll View/Item", DeclaredWidgetsOf<UIBagItemElement>()},
        {"PayPage", PayLogicUI::WindowPath, "DiamondView", DeclaredWidgetsOf<PayPage>()},
        {"PayPage", PayLogicUI::WindowPath, "CashPointView", DeclaredWidgetsOf<PayPage>()},
        {"PayPage", PayLogicUI::WindowPath, "RewardView", DeclaredWidgetsOf<PayPage>()},
        {"UIGoldPayElement", PayLogicUI::WindowPath, "GoldView/Scroll View/Item",
         DeclaredWidgetsOf<UIGoldPayElement>()},
        {"UIDiamondPayElement", PayLogicUI::WindowPath, "DiamondView/Scroll View/Item",
         DeclaredWidgetsOf<UIDiamondPayElement>()},
        {"UICashPointPayElement", PayLogicUI::WindowPath, "CashPointView/Scroll View/Item",
         DeclaredWidgetsOf<UICashPointPayElement>()},
        {"UIShoppingPayElement", PayLogicUI::WindowPath, "RewardView/Scroll View/Item",
         DeclaredWidgetsOf<UIShoppingPayElement>()},
        {"UIForgeEffect", UIForgeWnd::WindowPath, "duanzaoshibai", DeclaredWidgetsOf<UIForgeEffect>()},
        {"UIForgeEffect", UIForgeWnd::WindowPath, "duanzaochenggong", DeclaredWidgetsOf<UIForgeEffect>()},
        {"LocationRow", UIAddressWnd::WindowPath, "StateListBtn/GameObject/Scroll View/Item",
         DeclaredWidgetsOf<UIAddressWnd::LocationRow>()},
        {"LocationRow", UIAddressWnd::WindowPath, "CityListBtn/GameObject/Scroll View/Item",
         DeclaredWidgetsOf<UIAddressWnd::LocationRow>()},
        {"GiftCell", UIFirstPunchWnd::WindowPath, "Scroll View/item", DeclaredWidgetsOf<UIFirstPunchWnd::GiftCell>()},
        {"UITradeRecordItemElement", TradeRecordListWnd::WindowPath, "RecordScrollView/RecordItem",
         DeclaredWidgetsOf<UITradeRecordItemElement>()},
    });
}

}  // namespace
