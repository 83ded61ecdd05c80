// The windows that the bag, the shop, the matches and the bonuses reach directly.
#include "app/wiring/wiring.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/global_loading.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "player/running_table.h"
#include "player_data/bonuses/role_online_reward.h"
#include "player_data/delivery/role_entity.h"
#include "player_data/items/role_forge.h"
#include "player_data/items/role_item.h"
#include "player_data/matches/role_month.h"
#include "player_data/shop/role_recharge.h"
#include "player_data/shop/role_shop.h"
#include "player_data/table/role_lottery.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/scene_logic_ui.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "social/mail/ui_email_record_wnd.h"

namespace {

// These hooks only refresh windows that are already open; when one is closed, its news is dropped
// here and nothing is opened to show it.
const Wiring ConnectBag([] {
    RoleItem::RemovingStack = [](u32 itemOnlyId) {
        if (const auto bag = UIBagWnd::Instance)
            bag->DelOneDate(itemOnlyId);
    };
    RoleItem::StackChanged = [](u32 itemOnlyId) {
        if (const auto bag = UIBagWnd::Instance)
            bag->UpdateOneData(itemOnlyId);
    };
    // The page is a view of records owned by the caller. It is passed on within the call and not
    // kept here.
    RoleItem::GiveRecordsReceived = [](std::span<const tagRoleSendItem> page) {
        if (const auto records = UIEmailRecordWnd::Instance())
            records->UpdateEmailRecordData(page);
    };
    RoleForge::Forged = [](bool success, u8 rateIndex, u8 returnedStones) {
        if (const auto forge = UIForgeWnd::Instance)
            forge->HandleForgeResult(success, rateIndex, returnedStones);
    };
});

// The three record hooks serve an open record window, whereas StockReceived can open its window
// itself.
const Wiring ConnectShop([] {
    RoleEntity::EntityRecordsReceived = [](std::span<const tagRoleExchangeInfo> added) {
        if (const auto records = UIShopRecordWnd::Instance)
            records->UpdateExchangeEntityData(added);
    };
    RoleEntity::ItemRecordsReceived = [](std::span<const tagRoleExchangeInfo> added) {
        if (const auto records = UIShopRecordWnd::Instance)
            records->UpdateExchangeItemData(added);
    };
    RoleEntity::CardReceived = [](const tagCardInfo& card) {
        if (const auto records = UIShopRecordWnd::Instance)
            records->InfoSever(card);
    };
    // The stock is dropped when LivesHere refuses the window's path. Otherwise the callback
    // carries its own copy, because the referenced stock may be gone by the time the window is
    // ready.
    RoleShop::StockReceived = [](const tagExStock& stock) {
        if (!WindowsManager::LivesHere(UIExchange::WindowPath))
            return;
        WindowsManager::Instance().Open<UIExchange>(Forever(),
                                                    [stock](UIExchange& exchange) { exchange.Datainfo(stock); });
    };
    // What is refreshed follows the shop's current page: gold asks for the charge list again,
    // diamonds show their view again, and another page or a closed shop needs nothing.
    RoleRecharge::Paid = [] {
        const auto shop = PayLogicUI::Instance;
        if (shop && PayLogicUI::Pm_PayType() == PayType::Gold)
            shop->GetProductChargeList();
        else if (shop && PayLogicUI::Pm_PayType() == PayType::Diamond)
            shop->ShowDiamondPayView(true);
    };
});

const Wiring ConnectTable([] {
    // The loading screen is closed before the contest window is looked for, so a refusal takes it
    // down even when that window is not open.
    RoleMonth::Rejected = [] {
        GlobalLoading::CloseLoading();
        if (const auto contest = HallLoginUI_Contest::Instance)
            contest->UpdateMatchData();
    };
    // The two steps have separate conditions. The score sprite needs a table and the player's own
    // entry in it, while the skill bar needs only the scene's interface, so either can happen
    // without the other.
    RoleMonth::Entered = [] {
        // No table and no own player both end up as null here, and PlayerMgr is not touched unless
        // there is a table.
        if (ScenePlayer* me = CurrentTable() ? SceneRuntime::PlayerMgr().MySelf() : nullptr)
            me->Launcher.UpdateScoreSprite(MatchJudge::IsMatch());
        if (const Ref<SceneLogicUI> ui = SceneLogicUI::Instance)
            WindowsManager::Instance().Open<SkillBar>(ui, [](SkillBar& bar) { bar.InitMatchPatternGame(); });
    };
    // As player.cpp wires it, CurrentTable has a value only while SceneRuntime::SceneLogic() is
    // not null, so this test guards the dereference.
    RoleMonth::Ended = [] {
        if (CurrentTable())
            SceneRuntime::SceneLogic()->BackToHall();
    };
    RoleMonth::CannonAssigned = [](u8 launcherType) {
        if (const Ref<SceneLogicUI> ui = SceneLogicUI::Instance)
            WindowsManager::Instance().Open<SkillBar>(ui, [launcherType](SkillBar& bar) {
                // The flag is static: it belongs to the class and not to this bar, so it stays set
                // after the bar has closed until other code clears it.
                SkillBar::IsMatchInterface = true;
                bar.MatchChangeLauncher(launcherType);
            });
    };
    // Nullopt means that there is no table or no own player in it. An index of 0 is a real answer,
    // so callers must test for a value and not for zero.
    RoleLottery::MyRateIndex = []() -> std::optional<u8> {
        const ScenePlayer* me = CurrentTable() ? SceneRuntime::PlayerMgr().MySelf() : nullptr;
        return me ? std::optional(me->RateIndex) : std::nullopt;
    };
});

const Wiring ConnectOnlineRewards([] {
    RoleOnlineReward::ClaimFailed = [] {
        if (OnlineRewardWnd::Instance())
            OnlineRewardWnd::GetOnlineSec();
    };
    // The pop-up and the refresh both depend on the list being open. The rewards are shown first,
    // and then the list is brought up to date.
    RoleOnlineReward::AllClaimed = [](const std::vector<u16>& rewardIds) {
        if (const Ref<UIOnlineRewardWnd> list = UIOnlineRewardWnd::Instance) {
            GlobalHallUIMgr::ShowRewardWnd(rewardIds);
            list->UpdateRewardData();
        }
    };
    // The event is raised whether or not the bar exists. The bar is also told directly, and only
    // while it is there.
    RoleOnlineReward::NextRewardReceived = [](u8 rewardId) {
        EventsManager::UINotificationEvents(UIEvent::UpdateOnlinReward, rewardId);
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->ShowRewardTime(rewardId);
    };
});

}  // namespace
