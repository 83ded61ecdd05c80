/*
 * Scripts that open the shop's tabs, the prize exchange with its records, and the special offers.
 * They prepare the account on the sandbox server first and then go through the client's own
 * buttons from the main page, waiting for each window by its path. OpenShopPage, OpenRecords and
 * ReachOffers hold the shared steps, and an entry adds what sets it apart.
 */
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/entity.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

void OpenShopPage(Game& game, std::string_view tab) {
    ReachMainPage(game);
    // Granted whichever tab is asked for, before the shop opens.
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Medals, 640);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    // The tab's name completes the control's path: "Reward" gives "Tabs/Reward".
    game.Tap(std::string("Tabs/") + std::string(tab));
    game.RunFor(1);
}

const GalleryEntry diamonds("shop_diamonds", PayLogicUI::WindowPath, [](Game& game) { OpenShopPage(game, "Diamond"); });
const GalleryEntry cashPoints("shop_cash_points", PayLogicUI::WindowPath,
                              [](Game& game) { OpenShopPage(game, "CashPoint"); });
const GalleryEntry exchangePage("shop_exchange_page", PayLogicUI::WindowPath,
                                [](Game& game) { OpenShopPage(game, "Reward"); });

// The prize's price in medals, and the address and the identity that the player gave earlier for it, so that Exchange
// reaches its request.
const GalleryEntry exchange("shop_exchange", UIExchange::WindowPath, [](Game& game) {
    OpenShopPage(game, "Reward");
    // Comes on top of the 640 from OpenShopPage, so this entry grants 1640 medals in all.
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Medals, 1000);
    // A reference into the server's state: a copy would leave the account without the details.
    tagRoleAddressInfo& details = game.Server().Player().State<sandbox::Delivery>().details;
    details.EntityItemUseName = "Ann Reed";
    details.EntityItemUsePhone = 13800138000;
    details.EntityItemUseAddres = "12 Harbour Road";
    details.IdentityID = "110101199003070011";
    // The server's details are filled before the client's are reset and waited for. In the other
    // order, the wait could end on what the client held before.
    PlayerRole::Instance().EntityManager().ResetInfo();
    game.RunUntil([] { return PlayerRole::Instance().EntityManager().GetRoleEntityInfo(); }, "the details");
    game.Tap("RewardView/Scroll View/Grid/6");
    game.RunUntilOpen(UIExchange::WindowPath);
    game.RunFor(1);
});

void OpenRecords(Game& game) {
    ReachMainPage(game);
    auto& delivery = game.Server().Player().State<sandbox::Delivery>();
    const i64 now = game.Server().Time().UnixSeconds();
    // The times count back from the server's clock, so the records keep their ages whenever the
    // entry runs: an hour and a day for the goods, ten minutes and two hours for the items. Both
    // lists must be filled before the records window opens.
    delivery.goods = {{1500, 1, now - 3600, 1000, false, 4}, {1501, 1, now - 86400, 500, true, 3}};
    delivery.items = {{100, 10000, now - 600, 10, true, 2}, {1700, 2, now - 7200, 10, true, 1}};
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.Tap("ShopSysWndUI0/RecordBtn");
    game.RunUntilOpen(UIShopRecordWnd::WindowPath);
    game.RunFor(1);
}

const GalleryEntry records("shop_exchange_records", UIShopRecordWnd::WindowPath, OpenRecords);
const GalleryEntry card("shop_exchange_card", UIShopRecordWnd::WindowPath, [](Game& game) {
    OpenRecords(game);
    game.Tap("Scroll View/Grid/3/Btn");
    game.Type("SeeInfo/Send/Pass", "secret");
    game.RunFor(0.5f);
});

void ReachOffers(Game& game) {
    ReachMainPage(game);
    // The main page can be up before the activities have arrived, so the offers' buttons are
    // tapped only once the array is there.
    game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "the activities");
}

const GalleryEntry oneCoin("shop_one_coin_offer", FirstScour::WindowPath, [](Game& game) {
    ReachOffers(game);
    game.Tap("ContainerRight/OneOffer/OneOfferBtn");
    game.RunUntilOpen(FirstScour::WindowPath);
    game.RunFor(1);
});

const GalleryEntry firstCharge("shop_first_charge_gift", UIFirstPunchWnd::WindowPath, [](Game& game) {
    ReachOffers(game);
    game.Tap("ContainerRight/OneOffer/OneOfferBtn");
    game.RunUntilOpen(FirstScour::WindowPath);
    // Closing the first offer is what brings up the gift window; the script opens it in no other
    // way.
    game.Tap("FirstScour/Close");
    game.RunUntilOpen(UIFirstPunchWnd::WindowPath);
    game.RunFor(1);
});

const GalleryEntry cannonOffer("shop_cannon_offer", UIQianPao::WindowPath, [](Game& game) {
    ReachOffers(game);
    game.Tap("ContainerRight/UP/UPBtn");
    game.RunUntilOpen(UIQianPao::WindowPath);
    game.RunFor(1);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"shop_exchange_records", "Button/EnitiyItemToggle",
     "the entry leaves the window on this tab, and pressing the tab shown does nothing"},
};

}  // namespace
