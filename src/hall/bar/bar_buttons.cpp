// Where the bar's buttons lead.
#include "config/channel/platfrom_channel.h"
#include "config/settings/battle_settings.h"
#include "core/windows/windows_manager.h"
#include "engine/os/settings.h"
#include "global_ui/settings_wnd.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/hall_forms.h"
#include "hall/hall_logic.h"
#include "hall/hall_run_time_info.h"
#include "hall/table_types.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/conditions/role_action.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "rewards/binding/bind_third_party_reward_wnds.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/share/hall_share.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "scene_hud/matches/big_match.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/offers/offer_windows.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "shop/vip/month_card_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/mail/ui_email_new_wnd.h"
#include "ui/scrolling/grid.h"

namespace {

const Setting<std::string> WebsiteAddress("web.site_address");

constexpr u8 CannonOfferActivity = 102;
constexpr u16 CannonOfferBet = 1000;

u16 HighestBet() {
    return BetAt(UnlockedRateCount() - 1);
}

void OnChangerStart() {
    const u8 room = HallLoginUI_Btns::QuickStartRoom(HighestBet());
    if (FindTableType(room))
        JoinFromCard(room);
}

void ButtonForge() {
    if (UnlockedRateCount() < BulletSetting::index)
        return GlobalHallUIMgr::Instance().GetHintWnd().SetHint(KeyText("VD_0004"));
    WindowsManager::Instance().Open<UIForgeWnd>();
}

void OnFirstPunch() {
    if (ApplictionCallback::GetInstance().isBindThirdPartyAccound)
        return ShowTip("This account has been bound to a third party account.", 3);
    WindowsManager::Instance().Open<BindThirdPartyAccountRewardWnd>();
}

void OpenUITradeWnd() {
    const Ref<HallLoginUI_Btns> bar = HallLoginUI_Btns::Instance;
    if (!bar)
        return;
    WindowsManager::Instance().Open<UITarvoFishCoinTradeWnd>(bar, [bar](UITarvoFishCoinTradeWnd& trade) {
        trade.transSwitch = bar->transSwitch;
        trade.exchangeSwitch = bar->exchangeSwitch;
    });
}

// clang-format off
void OpenSettings() { WindowsManager::Instance().Open<SettingsWnd>(); }
void OpenExchange() { WindowsManager::Instance().Open<HallLoginUI_CDKey>(); }
void OpenService() { WindowsManager::Instance().Open<HallFeedback>(); }
void OpenWebsite() { GameAppliction::GetInstance().OpenURL(WebsiteAddress.Get()); }
void OpenAddGlod() { HallLoginUI_Btns::OpenShop(PayType::Gold); }
void OpenAddDiamond() { HallLoginUI_Btns::OpenShop(PayType::Diamond); }
void OpenAddCoupons() { HallLoginUI_Btns::OpenShop(PayType::Reward); }
void OpenSign() { WindowsManager::Instance().Open<UISignWnd>(); }
void OpenEmail() { WindowsManager::Instance().Open<UIEmailNewWnd>(); }
void OpenRank() { WindowsManager::Instance().Open<HallLoginUI_NewRank>(); }
void OnchangerVIP() { WindowsManager::Instance().Open<VipDetailWnd>(); }
void OpenUINoticeWnd() { WindowsManager::Instance().Open<UINoticeWnd>(); }
void OnMonthCard() { WindowsManager::Instance().Open<MonthCardLogicUI>(); }
void OpenOnlineReward() { WindowsManager::Instance().Open<OnlineRewardWnd>(); }
void OnQianPao() { WindowsManager::Instance().Open<UIQianPao>(); }
void OpenFirstScour() { WindowsManager::Instance().Open<FirstScour>(); }
// clang-format on

using Entry = std::pair<std::string_view, void (*)()>;

constexpr Entry Buttons[]{
    {"ContainerTop/Tween/ButtonSettings", OpenSettings},
    {"ContainerTop/Tween/QianDao", OpenSign},
    {"ContainerTop/Tween/ButtonGold", OpenAddGlod},
    {"ContainerTop/Tween/ButtonGems", OpenAddDiamond},
    {"ContainerTop/Tween/ButtonRedPacket", OpenAddCoupons},
    {"ContainerBottom/Maill/ButtonMaill", OpenEmail},
    {"ContainerBottom/ButtonRanking", OpenRank},
    {"ContainerBottom/ButtonShop", OpenAddGlod},
    {"ContainerBottom/ButtonStart", OnChangerStart},
    {"ContainerBottom/ButtonBag", OpenUITradeWnd},
    {"ContainerLeft/VIP/vipBtn", OnchangerVIP},
    {"ContainerLeft/Novice/NoviceBtn", OnFirstPunch},
    {"ContainerLeft/GameNotice/GameNoticeBtn", OpenUINoticeWnd},
    {"ContainerLeft/Mothly/MonthlyBtn", OnMonthCard},
    {"ContainerRight/Rewards/ButtonOnlineRewards", OpenOnlineReward},
    {"ContainerRight/ButtonForge", ButtonForge},
    {"ContainerRight/UP/UPBtn", OnQianPao},
    {"ContainerRight/OneOffer/OneOfferBtn", OpenFirstScour},
};

constexpr Entry MenuItems[]{
    {"Obj/point/ButtonOptions", OpenSettings},        {"Obj/point/ButtonExchange", OpenExchange},
    {"Obj/point/ButtonWeeklySignIn", OpenSign},       {"Obj/point/ButtonCustomerService", OpenService},
    {"Obj/point/ButtonOfficialWebsite", OpenWebsite},
};

}  // namespace

void HallLoginUI_Btns::BindButtons() {
    for (const auto& [path, handler] : Buttons)
        OnClick(path, handler);
    OnClick("ContainerTop/Tween/BackButton", [this] { OnClickBack(); });
    OnClick("ContainerLeft/Activiy/activityBtn", [this] { OpenLuckWheel(); });
    OnClick("ContainerRight/ButtonAnchorPanel/ButtonAnchor", [this] { OpenOhter(); });
    OnClick("ContainerRight/ButtonSlots", [this] { OpenRelaxGames(); });
    OnClick("ContainerRight/ButtonBigMatch", [this] { OpenBigMatch(); });
    OnClick("ContainerBottom/OwnBag", [this] { ButtonBag(); });
    OnClick("ContainerBottom/Task/ButtonQuest", [this] { OpenTask(); });
    OnClick("ContainerBottom/Luacky/ButtonLuacky", [this] { ButtonLuacky(); });
    OnClick("ContainerBottom/ButtonItem/ButtonFriends", [this] { OpenFriend(); });
    OnClick("ContainerBottom/ButtonItem/ButtonShare", [this] { OpenShare(); });
}

void HallLoginUI_Btns::BindMenu() {
    for (const Entry& item : MenuItems) {
        OnClick(item.first, [this, handler = item.second] {
            PlayMenu(false);
            handler();
        });
    }
    // These close the menu themselves, or leave it open.
    OnClick("Obj/point/ButtonMailbox", [this] { OpenMailbox(); });
    OnClick("Obj/point/ButtonServerRanks", [this] { OpenServerRanks(); });
    OnClick("Obj/point/ButtonFriendRanks", [this] { OpenFriendRankList(); });
    OnClick("Obj/point/ButtonSafe", [this] { OpenSafeDepositWnd(); });
    OnClick("Obj/point/ButtonVipClub", [this] { OnVip(); });
    Show("Obj/point/ButtonOfficialWebsite", PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::HallOfficialWebsiteBtn));
    m_MenuGrid->Arrange();
}

// The cannon offer stands while its activity has a step left to claim and the player's bets are still low. The
// activities may come after the bar, so this is asked again whenever they change.
void HallLoginUI_Btns::SetUpCannonOffer() {
    const auto offer = PlayerRole::Instance().ActionManager().GetAction(CannonOfferActivity);
    const bool claimed = offer && std::ranges::all_of(offer->GetConfig().EventMap, [&](const auto& step) {
                             return (step.second.ID & offer->GetInfo().ActionStates) != 0;
                         });
    if (!offer || claimed || HighestBet() >= CannonOfferBet)
        return SetQianPaoIcon();
    Show("ContainerRight/UP", true);
    RigthGrid->ArrangeLater();
}

u8 HallLoginUI_Btns::QuickStartRoom(u16 highestBet) {
    constexpr u16 LowestBets[]{31, 300, 1000};
    return static_cast<u8>(std::ranges::count_if(LowestBets, [=](u16 lowest) { return highestBet >= lowest; }));
}

void HallLoginUI_Btns::OpenOhter() {
    PlayMenu(m_Menu->Scale().x == 0);
}

void HallLoginUI_Btns::TurnPage(Hall_State page) {
    if (const auto pages = HallRunTimeInfo::Login_UI())
        pages->ChangeHallWind(page);
}

void HallLoginUI_Btns::OpenPage(Hall_State page, WindBtnStatue layout) {
    SetLastState(page);
    SetBtnStateShow(layout);
    TurnPage(page);
}

void HallLoginUI_Btns::OpenLuckWheel() {
    TurnPage(Hall_State::Hall_Activity);
    SetBtnState(HallBtn_Common);
}

void HallLoginUI_Btns::ButtonBag() {
    OpenPage(Hall_State::Hall_Bag, HallBtn_Common);
    WindowsManager::Instance().Open<UIBagWnd>();
}

void HallLoginUI_Btns::ButtonLuacky() {
    WindowsManager::Instance().Open<HallLucky>();
}

void HallLoginUI_Btns::OpenShare() {
    WindowsManager::Instance().Open<HallShare>();
}

void HallLoginUI_Btns::OpenFriendRankList() {
    PlayMenu(false);
    WindowsManager::Instance().Open<UIFriendRankWnd>();
}

void HallLoginUI_Btns::OpenSafeDepositWnd() {
    PlayMenu(false);
    WindowsManager::Instance().Open<UISafeDepositWnd>();
}

void HallLoginUI_Btns::OnVip() {
    PlayMenu(false);
    WindowsManager::Instance().Open<VIPLogicUI>();
    OnchangerVIP();
}

void HallLoginUI_Btns::OpenBigMatch() {
    WindowsManager::Instance().Open<BigMatch>();
}
