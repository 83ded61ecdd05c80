// The local player's own record: balances, level, VIP, month card, bet rates and badges.
#include "app/role_events/event_actions.h"
#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "platform/appliction_callback.h"
#include "player/conditions/role_action.h"
#include "player/events/player_events.h"
#include "player/player_role.h"
#include "player/role_vip.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/fish_push.h"
#include "shop/bag/ui_address_wnd.h"
#include "shop/vip/month_card_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"

namespace {

// This level points the player to the matches instead of showing the level-up panel.
constexpr u16 MatchGuideLevel = 3;

// Every window that shows one of the player's figures (balances, level, VIP) listens to this, so that what it shows
// follows each change while it is open; the bars of the hall, the head and the table are refreshed by name, and the
// slot game counts the gold that it plays with itself, from its own answers.
void ShowFigures() {
    EventsManager::UINotificationEvents(UIEvent::UpdatePlayerFigures);
}

void RefreshProfile() {
    RefreshSeatGoldOf(Me().GetUserID());
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateUnLockDataInfo();
    if (const auto bar = HallLoginUI_Btns::Instance) {
        bar->UpdateUserGold();
        bar->UpdateFirstRechargeState();
    }
    GlobalHallUIMgr::Instance().UpdateExperienceDate();
    GlobalWindows::Instance().Head.UpdateNickName();
    RefreshNameCardOf(Me().GetUserID());
    if (const auto vip = VIPLogicUI::Instance)
        vip->UpdateVipPayProgressInfo();
    GlobalHallUIMgr::Instance().UpdateTopBtnsInfo();
    EventsManager::UINotificationEvents(UIEvent::UpdateTesture);
    EventsManager::UINotificationEvents(UIEvent::UpdateName);
    ShowFigures();
}

void RefreshGold() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->UpdateUserGold();
    GlobalHallUIMgr::Instance().UpdateTopBtnsInfo();
    if (AtTable())
        SceneRuntime::PlayerMgr().UpdatePlayerGold(SceneRuntime::MyClientSeat(), 0);
    ShowFigures();
}

void ShowNewLevel(const tagRoleLevelChangeEvent& event) {
    ShowFigures();
    if (event.NowLevel != MatchGuideLevel)
        GlobalHallUIMgr::Instance().ShowToUpgrade(event.NowLevel, 5, event.RewardID);
    else if (AtTable())
        ShowHint(KeyText("Match_Scene_Guide"));
}

void CountRelief() {
    RoleMe& me = Me();
    me.SetBenefitTime(SystemTime::Instance().GetSystemTimeTotalSecond());
    me.SetBeneFitCount(WrappingAdd(me.BeneFitCount(), 1));
    const auto allowed = static_cast<i32>(PlayerRole::Instance().RoleVip().AddAlmsSum());
    ShowHint(KeyText("BenefitFetch", std::max(0, allowed - me.BeneFitCount())));
}

void ApplyMonthCard() {
    GlobalHallUIMgr::Instance().UpdateMonthCardData();
    constexpr u8 MonthCardActivity = 5;
    constexpr i32 MonthCardPrice = 28;
    if (const auto activity = PlayerRole::Instance().ActionManager().GetAction(MonthCardActivity))
        activity->SetValue(WrappingAdd(activity->GetValue(), MonthCardPrice));
    if (AtTable())
        SceneRuntime::PlayerMgr().SetAutoShot(false);
}

void ShowMonthCardReward(const tagRoleMonthCardRewardEvent& event) {
    GlobalHallUIMgr::Instance().UpdateMonthCardData();
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->RefreshAllWarningState();
    const tagMonthCard* card = Find(FishConfig::Instance().m_MonthCardConfig.MonthCardMap, Me().GetMonthCardID());
    if (!event.Result || !card)
        return;
    WindowsManager::Instance().Close<MonthCardLogicUI>();
    ShowRewards({card->OnceDayRewardID});
}

void ShowUnlockedRate(const tagRoleRateValueChangeEvent& event) {
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateUnLockDataInfo();
    if (AtTable())
        FishPush::PushFishNextScene();
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateUnLockRateReward();
    if (AtTable())
        SceneRuntime::SceneLogic()->ChangeDestRate(event.RateIndex);
    JoinRoomAwaitingRate();
}

void RefreshVip() {
    if (const auto vip = VIPLogicUI::Instance)
        vip->UpdateVipPayProgressInfo();
    // The head bar's badge is drawn from the web profile, which knows nothing yet of the level that the game server
    // has just given: take the level at once, and the recharge towards the next one from the web.
    ApplictionCallback& account = ApplictionCallback::GetInstance();
    account.currentLoginAccountPersonalInfoModel.viplevel = Me().GetVipLevel();
    GlobalHallUIMgr::Instance().UpdateExperienceDate();
    if (!account.currentAccountLoginkey.empty())
        account.getPersonInfo();
    ShowFigures();
}

void RefreshDeliveryDetails() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->UpdateBindPhoneState();
    if (const auto address = UIAddressWnd::Instance)
        address->UpdateInformation();
    GlobalWindows::Instance().Head.HideSprite();
}

void RefreshBadges() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->RefreshAllWarningState();
    if (SkillBar::Instance)
        SkillBar::Instance->RefreshAllRedDot();
    EventsManager::UINotificationEvents(UIEvent::UpdateFriendRed);
    if (Logic_RenWu::Instance)
        Logic_RenWu::Instance->ISHong();
}

}  // namespace

void AddProfileActions(EventActions& actions) {
    actions.On<tagRoleChangeEvent>(RefreshProfile);
    actions.On<tagRoleChangeEventDaily>(RefreshGold);
    actions.On(ShowNewLevel);
    actions.On<tagRoleProtectEvent>(CountRelief);
    actions.On<tagRoleMonthCardChangeEvent>(ApplyMonthCard);
    actions.On(ShowMonthCardReward);
    actions.On(ShowUnlockedRate);
    actions.On<tagRoleVipChangeEvent>(RefreshVip);
    actions.On<tagEntityChangeEvent>(RefreshDeliveryDetails);
    actions.On<tagRoleStatesChangeEvent>(RefreshBadges);
}
