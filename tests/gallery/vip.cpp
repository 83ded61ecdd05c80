/*
 * Registers scenes for online rewards, the VIP club and its level-ups, and the promotion window.
 * Shared openers put the player into a known state, writing the sandbox server's role and, for
 * some values, the client's Me() as well. Level-up scenes instead send the server's command, so
 * the pop-up comes from the client's own handling of it.
 */
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "rewards/promotion/extension_wnd.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

// With the defaults no time has been counted and no reward is marked. The values are set before
// the tap, so the window opens on them.
void OpenOnlineReward(Game& game, u32 onlineSeconds = 0, u64 states = 0) {
    ReachMainPage(game);
    game.Server().Player().role.OnlineSecond = onlineSeconds;
    game.Server().Player().role.OnlineRewardStates = states;
    Me().SetOnlineRewardStates(states);
    game.Tap("ContainerRight/Rewards/ButtonOnlineRewards");
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
}

const GalleryEntry onlineCounting("online_reward_counting", OnlineRewardWnd::WindowPath,
                                  [](Game& game) { OpenOnlineReward(game); });
const GalleryEntry onlineDue("online_reward_due", OnlineRewardWnd::WindowPath,
                             [](Game& game) { OpenOnlineReward(game, 90); });
const GalleryEntry onlineList("online_reward_list", UIOnlineRewardWnd::WindowPath, [](Game& game) {
    // The low bits mark claimed rewards and those from bit 16 reached ones: 0b11 << 16 is 196608,
    // and with the first claimed the value is 196609, or 0x30001.
    OpenOnlineReward(game, 350, 0b1 | 0b11 << 16);  // The first claimed, the second reached.
    game.Tap("AllBtn");
    game.RunUntilOpen(UIOnlineRewardWnd::WindowPath);
    game.RunFor(1.5f);
});

void OpenVipClub(Game& game) {
    ReachMainPage(game);
    game.Server().Player().role.VipLevel = 2;
    game.Server().Player().role.TotalRechargeSum = 40;
    Me().SetVipLevel(2);
    game.Tap("ContainerLeft/VIP/vipBtn");
    game.RunUntilOpen(VipDetailWnd::WindowPath);
    game.RunFor(1.5f);
}

const GalleryEntry vipClub("vip_club", VipDetailWnd::WindowPath, [](Game& game) {
    OpenVipClub(game);
    game.Tap("VipAwardScroll/Grid/Weekly/HandleBtn/Dailingqu");
    game.RunFor(1);
    // Answers the pop-up of the weekly claim, so the scene ends on the club itself.
    game.Tap("OkButton");
    game.RunFor(1);
});
const GalleryEntry vipPrivileges("vip_privileges", VipDescriptWnd::WindowPath, [](Game& game) {
    OpenVipClub(game);
    game.Tap("DetailBtn");
    game.RunUntilOpen(VipDescriptWnd::WindowPath);
    game.RunFor(1);
});

const GalleryEntry vipLevelUp("vip_level_up", UIEffectPlayWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_ChangeRoleVipLevel>(u8{4}));
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(1);
});

// The levels of one purchase, which pass two at once: one pop-up, their rewards merged under the higher.
const GalleryEntry vipTwoLevels("vip_level_up_two_levels", UIEffectPlayWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    for (const u8 level : {u8{1}, u8{2}})
        game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_ChangeRoleVipLevel>(level));
    // Both commands go out before the game runs again, 1 then 2, which is what lets the levels
    // share one pop-up.
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(1);
});

GalleryEntry::Script PromotionOn(std::vector<const char*> taps) {
    // Captured by copy, as the script outlives the call; the paths themselves are only pointed to.
    return [taps](Game& game) {
        ReachMainPage(game);
        WindowsManager::Instance().Open<ExtensionWnd>();
        game.RunUntilOpen(ExtensionWnd::WindowPath);
        // A null entity leaves the phone unset and the script goes on. The phone must be in place
        // before the taps, as one of them asks for the card.
        if (tagRoleAddressInfo* details = PlayerRole::Instance().EntityManager().GetRoleEntityInfo())
            details->Phone = 13800000000;  // A phone is bound, so the card can be made.
        for (const char* tap : taps) {
            game.RunFor(0.5f);
            game.Tap(tap);
        }
        game.RunFor(1.5f);
    };
}

const GalleryEntry promotion("promotion_card", ExtensionWnd::WindowPath, PromotionOn({"Wnd/bg0/Init/0"}));
const GalleryEntry promotionIntro("promotion_intro", ExtensionWnd::WindowPath, PromotionOn({}));
const GalleryEntry promotionEarnings("promotion_earnings", ExtensionWnd::WindowPath, PromotionOn({"Btns/wallet"}));
const GalleryEntry promotionService("promotion_service", ExtensionWnd::WindowPath, [](Game& game) {
    // The script is built and run at once on this game, leaving the service page open for the
    // typing.
    PromotionOn({"Btns/service"})(game);
    game.Type("Wnd/bg2/Input", "More sharks, please");
});

}  // namespace
