/*
 * Scripts for the shop's packages, payment methods, VIP and month card windows, and the safe.
 * OpenShop taps its way in from the main page and waits for the packages; the other windows are
 * opened directly through WindowsManager. The safe's entries fill their fields and stop short of
 * confirming.
 */
#include "core/windows/windows_manager.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/pay/three_pay.h"
#include "shop/safe/change_code_wnd.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "shop/vip/month_card_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

void OpenShop(Game& game) {
    ReachMainPage(game);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    // The packages can come after the window has opened. Instance is tested first, as the
    // condition may run while it is null.
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(1);
}

const GalleryEntry packages("shop_packages", PayLogicUI::WindowPath, OpenShop);
const GalleryEntry bought("shop_after_purchase", PayLogicUI::WindowPath, [](Game& game) {
    OpenShop(game);
    // Index 1 is the second package, and its row exists only because OpenShop has waited for the
    // rows.
    game.Tap(PayLogicUI::Instance->Rows().at(1)->GetNode().Find("BuyBtn"));
    game.RunFor(3);
});

const GalleryEntry payment("shop_payment_methods", ThreePay::WindowPath, [](Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<ThreePay>();
    game.RunUntilOpen(ThreePay::WindowPath);
    game.RunFor(1);
});

const GalleryEntry vip("shop_vip_privileges", VIPLogicUI::WindowPath, [](Game& game) {
    ReachMainPage(game);
    // The sum is set both on the server's account and on the client's role, so that the two agree,
    // and before the window opens.
    game.Server().Player().role.TotalRechargeSum = 4;
    Me().SetTotalRechargeSum(4);
    WindowsManager::Instance().Open<VIPLogicUI>();
    game.RunUntilOpen(VIPLogicUI::WindowPath);
    game.RunFor(1);
});

const GalleryEntry monthCard("shop_month_card", MonthCardLogicUI::WindowPath, [](Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<MonthCardLogicUI>();
    game.RunUntilOpen(MonthCardLogicUI::WindowPath);
    game.RunFor(1);
});

const GalleryEntry safe("shop_safe_deposit", UISafeDepositWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<UISafeDepositWnd>();
    game.RunUntilOpen(UISafeDepositWnd::WindowPath);
    game.Tap("OptionTab/DrawTab");
    game.Tap("DepositPanel/MaxBtn");
    game.Type("DrawPassWord/Input", "123456");
    game.RunFor(1);
});
const GalleryEntry safeCode("shop_safe_password", ChangeCodeWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<UISafeDepositWnd>();
    game.RunUntilOpen(UISafeDepositWnd::WindowPath);
    game.Tap("ChangePassword");
    game.RunUntilOpen(ChangeCodeWnd::WindowPath);
    game.Type("OldCode", "123456");
    game.Type("NewCode", "654321");
    // The same as the new code, so that the two fields match.
    game.Type("AgainCode", "654321");
    game.RunFor(1);
});

}  // namespace
