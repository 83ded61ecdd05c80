#include "shop/pay/pay_logic_ui.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

void OpenShop(Game& game) {
    ReachMainPage(game);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(1);
}

const GalleryEntry packages("shop_packages", PayLogicUI::WindowPath, OpenShop);
const GalleryEntry bought("shop_after_purchase", PayLogicUI::WindowPath, [](Game& game) {
    OpenShop(game);
    game.Tap(PayLogicUI::Instance->Rows().at(1)->GetNode().Find("BuyBtn"));
    game.RunFor(3);
});

}  // namespace
