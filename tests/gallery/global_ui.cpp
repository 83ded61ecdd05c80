/*
 * Brings up windows that belong to no single page: settings, the exit questions, the head bar,
 * notices, rewards, a purchase question and customer service. Most entries go through Showing,
 * which logs a guest on, calls a function that takes no Game and then lets game time pass. The
 * same notices are shown in the hall, at a table and in the room carousel. Entries that need
 * another starting place carry their own lambda instead.
 */
#include "config/fish_config.h"
#include "core/effects/global_effect_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "global_ui/exit_windows.h"
#include "global_ui/notices/global_notice.h"
#include "global_ui/settings_wnd.h"
#include "net/protocol/commands/message.h"
#include "tests/gallery/gallery.h"
#include "tests/global_ui/global_ui_test.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/table.h"
#include "tests/scene_hud/match_play.h"

namespace {

// Runs `show` once the player is logged on, and lets it settle.
GalleryEntry::Script Showing(std::function<void()> show, f32 seconds = 1) {
    // Captures by value, because the script is called after Showing has returned, when its
    // parameters are gone.
    return [=](Game& game) {
        LogOnAsGuest(game);
        show();
        game.RunFor(seconds);
    };
}

// The window type gives both the path handed to the entry and the window that is opened, so the
// two cannot differ. The braced return builds the entry directly in the caller's variable, without
// a copy.
template <class Window>
GalleryEntry WindowEntry(std::string name) {
    return {std::move(name), Window::WindowPath, Showing([] { WindowsManager::Instance().Open<Window>(); })};
}

// The currencies at the bar's top belong to the shop, which covers the hall's own; over the hall they would lie on
// them.
void ShowHead() {
    GlobalHallUIMgr::CloseHead();
    // Replaces the whole profile, so fields not named here go back to their defaults. It is filled
    // before ShowHead, so that the bar comes up with these values in place.
    WebProfile() = {.needcharge = 40, .chargenum = 100, .nickname = "Captain Coral", .id = 100042, .viplevel = 3};
    SceneObjMgr::Instance().SetWaterEffect(true);
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
}

void ShowNotices() {
    Broadcast("【Captain Coral】/lb Good luck, everyone!");
    Broadcast(
        "The evening match starts in ten minutes. Sign up in the hall now, and bring your best cannon: the "
        "first three win diamonds.");
    LC_OpenRandomRateFinish_Broad box;
    box.NickName = "Marina";
    // Takes the first key of the table configuration instead of a fixed number, so the type is one
    // that the configuration holds. The configuration must not be empty here, because begin() is
    // dereferenced.
    box.tableType = FishConfig::Instance().m_TableInfo.m_TableConfig.begin()->first;
    box.Items = {{811, 3}};
    box.SurplusGold = 52000;
    GlobalHallUIMgr::ShowBossInfo(box);
}

void ShowRewards(u32 kinds) {
    std::vector<tagItemOnce> items{{101, 25000, 0}, {500, 20, 0}};
    // Fills up with ids from 900 until there are `kinds` stacks: 4 adds 900 and 901, and 11 adds
    // 900 to 908. The two stacks above stay in any case, so a value below 2 still shows two.
    for (u32 id = 900; items.size() < kinds; ++id)
        items.emplace_back(id, 3, 0);
    GlobalHallUIMgr::ShowRewardWnd(items);
}

void ShowEffects() {
    const auto& bursts = GlobalEffectMgr::Instance().UIGoldEffect();
    // x grows before it is used, so the four effects stand at -450, -150, 150 and 450, evenly
    // about zero.
    f32 x = -750;
    for (const auto& effect : {bursts[0], bursts[1], bursts[2], GlobalHallUIMgr::Instance().GiftBtnEff()}) {
        const Ref<Node> node = effect->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
        node->SetPosition({x += 300, 0, 0});
        GlobalEffectMgr::SetEffectOnUI(*node);
    }
}

const GalleryEntry settings = WindowEntry<SettingsWnd>("settings");
const GalleryEntry exitQuestion = WindowEntry<UIExitWnd>("exit_question");
const GalleryEntry exitCountdown = WindowEntry<ExitGameTips>("exit_countdown");
const GalleryEntry head("head_bar", Showing(ShowHead));
const GalleryEntry matchHead("head_bar_match", [](Game& game) {
    EnterMatch(game);
    game.RunFor(2);
});
const GalleryEntry notices("notices", GlobalNotice::WindowPath, Showing(ShowNotices));
// Showing would leave the player in the hall, so this script takes a seat first and then does the
// same two steps, show and settle.
const GalleryEntry tableNotices("notices_table", GlobalNotice::WindowPath, [](Game& game) {
    SitAtTable(game);
    ShowNotices();
    game.RunFor(1);
});
const GalleryEntry roomsNotices("notices_rooms", GlobalNotice::WindowPath, [](Game& game) {
    ReachCarousel(game);
    ShowNotices();
    game.RunFor(1);
});
const GalleryEntry rewards("reward_pop_up", Showing([] { ShowRewards(4); }));
const GalleryEntry manyRewards("reward_pop_up_many", Showing([] { ShowRewards(11); }, 2));
const GalleryEntry purchase("purchase_confirmation",
                            Showing([] { GlobalHallUIMgr::ShowmPayBuyConfirm(1, 10, 100, PayType::CashPoint); }));
const GalleryEntry service("customer_service", Showing([] { GlobalHallUIMgr::ShowContactService(); }));
const GalleryEntry effects("reward_effects", Showing(ShowEffects, 0.3f));

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"exit_question", "UIExitWnd/RightBtn",
     "away from a table the confirm quits the game, which asks the server nothing"},
    {"purchase_confirmation", "UICommonHintWnd/RightBtn",
     "for cash points the confirmation's OK opens the shop, where the purchase is made"},
};

}  // namespace
