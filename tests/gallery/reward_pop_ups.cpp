/*
 * Scripts for the item tip, the gold reward and the top-up tip, each shown after a guest log-on.
 * The two rewards and tips with text of their own are opened directly and filled by a callback.
 */
#include "core/windows/windows_manager.h"
#include "logon/account/binding_reward.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"

namespace {

const GalleryEntry itemTip("item_tip", UIItemInformationWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    WindowsManager::Instance().Open<Logic_QiHang>();
    // The tip is reached through an item's icon, so a window that holds items is opened first.
    game.Tap("Bind/Scroll View/Item/1/Icon");
    game.RunFor(0.5f);
});

const GalleryEntry goldReward("gold_reward", GetRewardWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    WindowsManager::Instance().Open<GetRewardWnd>(Forever(), [](GetRewardWnd& pop) { pop.gold = "25000"; });
    game.RunFor(1);
});

const GalleryEntry chargeTip("charge_tip", ChargeTipsWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    WindowsManager::Instance().Open<ChargeTipsWnd>(
        Forever(), [](ChargeTipsWnd& tip) { tip.tips = "Top up any amount to switch Deep Freeze on."; });
    game.RunFor(1);
});

}  // namespace
