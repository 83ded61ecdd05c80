/*
 * Registers the pictures of the bag, its gift and address windows and the forge. Each constant
 * registers its tests while the program's statics are built, and its script runs later, on a fresh
 * Game. Scripts share helpers that stock the sandbox account first and open a window last, then
 * press or type until the window shows the wanted state. A script must leave the window it names
 * open, or GalleryEntry::Open throws.
 */
#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "shop/bag/ui_address_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/shop/bag_test.h"

namespace {

using namespace bag_test;

// BronzeTorpedo is not granted here, yet bag_items and bag_sell choose it after this call, so they
// count on the account already holding one.
void FillBag(Game& game) {
    ReachMainPage(game);
    // The first element spells out std::pair to fix the list's element type; the plain braces
    // after it convert to that type and could not be deduced alone.
    for (const auto& [item, count] : {std::pair{SkillPack, 2u},
                                      {GoldPouch, 3u},
                                      {Megaphone, 5u},
                                      {Fragment, 12u},
                                      {Sapphire, 6u},
                                      {RoughStone, 25u}})
        Grant(game, item, count);
    SetVip(game, 2);
    OpenBag(game);
}

const GalleryEntry items("bag_items", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    Choose(game, BronzeTorpedo);
});
// The tip is the named window, not the bag beneath it, so the sweep and the final Destroy act on
// the tip.
const GalleryEntry itemTip("bag_item_tip", UIItemInformationWnd::WindowPath, [](Game& game) {
    FillBag(game);
    Choose(game, Sapphire);
    game.Tap("Bg/Icon/Sprite");
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    game.RunFor(0.5f);
});
const GalleryEntry fragment("bag_fragment", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    Choose(game, Fragment);
    game.Scroll("UIBagWnd/Scroll View", -3);
    game.RunFor(1);
});
const GalleryEntry empty("bag_empty", UIBagWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    auto& inventory = game.Server().Get<sandbox::Inventory>();
    // Loops over a copy, because taking a whole stack may remove it from the player's items and so
    // upset a loop over the original. Passing ItemSum as the amount empties each stack.
    for (const tagItemInfo stack : std::vector(game.Server().Player().items))
        (void)inventory.TakeFromStack(game.Server().Player(), stack.ItemOnlyID, stack.ItemSum);
    game.RunFor(0.5f);
    OpenBag(game);
});
const GalleryEntry shop("bag_shop", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    game.Tap("BuyToggle");
    game.RunFor(1);
});
// The line has come back while the player was in the bag's shop, and the bag has to be fetched again.
const GalleryEntry shopAfterACut("bag_shop_line_back", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    game.Tap("BuyToggle");
    game.RunFor(1);
    game.Server().CutLines();
    // Waits for the tab as well as the notice, so that the entry ends where BagToggle can be
    // pressed again.
    game.RunUntil([&] { return !game.IsShown("BrokenLine") && game.CanTap("BagToggle"); }, "the line back");
    game.RunFor(1);
});
// Everywhere else the bag has been fetched and is kept up to date while the window is open.
const auto bagFetched = [] {
    // SweepUnreached puts its own address in All() and cannot be copied, so each one lives on the
    // heap and this vector, kept by bagFetched, owns them until the program ends.
    std::vector<std::unique_ptr<SweepUnreached>> all;
    for (const char* entry : {"bag_items", "bag_fragment", "bag_empty", "bag_shop"})
        all.push_back(std::make_unique<SweepUnreached>(
            entry, "Button/BagToggle",
            "the bag has been fetched, so showing its tab asks the server for nothing; bag_shop_line_back shows it "
            "fetched again"));
    return all;
}();
const GalleryEntry sell("bag_sell", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    Choose(game, BronzeTorpedo);
    game.Tap("SellBtn");
    game.RunFor(1);
});
const GalleryEntry horn("bag_megaphone", UIBagWnd::WindowPath, [](Game& game) {
    FillBag(game);
    Choose(game, Megaphone);
    game.Tap("Use");
    game.RunFor(0.5f);
    game.Type("HornPanel/message/input", "Big catch at the Reef!");
    game.RunFor(0.5f);
});
void OpenGive(Game& game) {
    FillBag(game);
    Choose(game, Sapphire);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(1);
}

void OpenAddress(Game& game) {
    ReachMainPage(game);
    WindowsManager::Instance().Open<UIAddressWnd>();
    game.RunUntilOpen(UIAddressWnd::WindowPath);
    game.RunFor(1);
}

// The boxes hold what a player types before giving or sending, so that the buttons reach their requests: the search
// the ID of a player who is no friend, whom only the server can find.
const GalleryEntry give("bag_give", UIGiveWnd::WindowPath, [](Game& game) {
    // Static, because the picture, the sweep and the aftermath come after the script returns, and
    // the stranger must still be connected then. Playing the script again connects a new peer
    // before the old one is dropped.
    static std::unique_ptr<sandbox::Peer> stranger;
    stranger = std::make_unique<sandbox::Peer>(game.Server());
    stranger->Me().role.NickName = "Marlin";
    OpenGive(game);
    game.Type("SearchInput", ToText(stranger->Me().role.GameID));
});
const GalleryEntry giveAmount("bag_give_amount", UIGiveWnd::WindowPath, [](Game& game) {
    OpenGive(game);
    game.Tap("Grid/Item/GiveBtn");
    game.RunFor(1);
    game.Type("PassInput", "123456");
});
// Serves both as the whole script of bag_address and as the first step of bag_address_states, so
// it must keep the signature of a Script.
void FillAddress(Game& game) {
    OpenAddress(game);
    game.Type("NameInput", "Ann Reed");
    game.Type("PhoneInput", "13800138000");
    game.Type("AddressInput", "12 Harbour Road");
}
const GalleryEntry address("bag_address", UIAddressWnd::WindowPath, FillAddress);
const GalleryEntry states("bag_address_states", UIAddressWnd::WindowPath, [](Game& game) {
    FillAddress(game);
    game.Tap("StateListBtn");
    game.RunFor(0.5f);
});

void ReachForge(Game& game) {
    ReachMainPage(game);
    for (const u32 gem : {808u, 809u, 810u, 811u})
        Grant(game, gem, 8);
    Grant(game, RoughStone, 12);
    // Enough for the next rate's price, so that Forge reaches its request.
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Diamonds, 200);
    UnlockBetsUpTo(game, 21);
    WindowsManager::Instance().Open<UIForgeWnd>();
    game.RunUntilOpen(UIForgeWnd::WindowPath);
    game.RunFor(1);
}

const GalleryEntry forge("forge", UIForgeWnd::WindowPath, ReachForge);
const GalleryEntry forged("forge_success", UIForgeWnd::WindowPath, [](Game& game) {
    ReachForge(game);
    // Hands the result straight to the window, so the picture does not depend on how a real
    // attempt would end. Instance may be used here because ReachForge has waited for the window to
    // open.
    UIForgeWnd::Instance->HandleForgeResult(true, 5, 3);
    game.RunFor(0.5f);
});
const GalleryEntry failedForging("forge_failure", UIForgeWnd::WindowPath, [](Game& game) {
    ReachForge(game);
    UIForgeWnd::Instance->HandleForgeResult(false, 21, 5);
    game.RunFor(0.5f);
});

}  // namespace
