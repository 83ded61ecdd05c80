// The bar's widgets, and where its buttons lead.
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
#include "shop/pay/pay_logic_ui.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "shop/vip/month_card_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/mail/ui_email_new_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

const Setting<std::string> WebsiteAddress("web.site_address");

// The id under which SetUpCannonOffer looks for the activity among the player's own. From the bet
// below on, the offer no longer stands.
constexpr u8 CannonOfferActivity = 102;
constexpr u16 CannonOfferBet = 1000;

// The bets are counted from zero, so with five rates unlocked this is BetAt(4). At least one rate
// has to be unlocked, or the index would wrap round below zero.
u16 HighestBet() {
    return BetAt(UnlockedRateCount() - 1);
}

void OnChangerStart() {
    // The highest bet picks the room. A number without a table type, which may be the 0 of a bet
    // below 31, joins nothing.
    const u8 room = HallLoginUI_Btns::QuickStartRoom(HighestBet());
    if (FindTableType(room))
        JoinFromCard(room);
}

void ButtonForge() {
    // With too few rates unlocked, the player gets a hint in place of the forge. The comparison is
    // strict, so a count equal to the setting already opens it.
    if (UnlockedRateCount() < BulletSetting::index)
        return GlobalHallUIMgr::Instance().GetHintWnd().SetHint(KeyText("VD_0004"));
    WindowsManager::Instance().Open<UIForgeWnd>();
}

void OnFirstPunch() {
    // A bound account gets only a tip, and the window with the reward for binding stays closed.
    if (ApplictionCallback::GetInstance().isBindThirdPartyAccound)
        return ShowTip("This account has been bound to a third party account.", 3);
    WindowsManager::Instance().Open<BindThirdPartyAccountRewardWnd>();
}

void OpenUITradeWnd() {
    const Ref<HallLoginUI_Btns> bar = HallLoginUI_Btns::Instance;
    // The trade window takes its switches from the bar, so without a bar it is not opened at all.
    if (!bar)
        return;
    // The bar is captured by value, so the callback holds its own reference to it whenever it
    // runs. It hands both switches on to the new window.
    WindowsManager::Instance().Open<UITarvoFishCoinTradeWnd>(bar, [bar](UITarvoFishCoinTradeWnd& trade) {
        trade.transSwitch = bar->transSwitch;
        trade.exchangeSwitch = bar->exchangeSwitch;
    });
}

// clang-format off
void OpenSettings() { WindowsManager::Instance().Open<SettingsWnd>(); }
// These functions take no arguments and return nothing, so that each can be a template argument of
// Opens or CloseMenuAnd and serve as a button's handler without a method of the bar.
void OpenExchange() { WindowsManager::Instance().Open<HallLoginUI_CDKey>(); }
void OpenService() { WindowsManager::Instance().Open<HallFeedback>(); }
// The address is read from the setting at each press.
void OpenWebsite() { GameAppliction::GetInstance().OpenURL(WebsiteAddress.Get()); }
// Two buttons use this: the gold counter at the top and the shop button at the bottom. The shop
// therefore starts on its gold page.
void OpenAddGlod() { HallLoginUI_Btns::OpenShop(PayType::Gold); }
void OpenAddDiamond() { HallLoginUI_Btns::OpenShop(PayType::Diamond); }
void OpenAddCoupons() { HallLoginUI_Btns::OpenShop(PayType::Reward); }
// Shared by the button at the top and the one in the menu; the menu's entry wraps it in
// CloseMenuAnd, which also closes the menu.
void OpenSign() { WindowsManager::Instance().Open<UISignWnd>(); }
void OpenEmail() { WindowsManager::Instance().Open<UIEmailNewWnd>(); }
void OpenRank() { WindowsManager::Instance().Open<HallLoginUI_NewRank>(); }
// Behind the VIP button on the left, and also called by OnVip as its second window.
void OnchangerVIP() { WindowsManager::Instance().Open<VipDetailWnd>(); }
void OpenUINoticeWnd() { WindowsManager::Instance().Open<UINoticeWnd>(); }
void OnMonthCard() { WindowsManager::Instance().Open<MonthCardLogicUI>(); }
void OpenOnlineReward() { WindowsManager::Instance().Open<OnlineRewardWnd>(); }
void OnQianPao() { WindowsManager::Instance().Open<UIQianPao>(); }
void OpenFirstScour() { WindowsManager::Instance().Open<FirstScour>(); }
// clang-format on

// A button whose function needs nothing of the bar.
template <void (*Open)()>
void Opens(HallLoginUI_Btns& /*bar*/) {
    // The function is part of the type, so every button gets a handler of its own with the
    // signature the table expects, and nothing has to be stored for it.
    Open();
}

}  // namespace

// Ties paths in the bar's layout to fields and to click handlers. One path may stand in several
// rows: "ContainerLeft" fills both RankGrid and m_LeftGroup, and the menu's button fills two
// fields and has a click as well. A node that is renamed or moved in the layout needs each of its
// rows changed.
std::span<const WidgetField<HallLoginUI_Btns>> HallLoginUI_Btns::DeclaredWidgets() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr WidgetField<HallLoginUI_Btns> widgets[]{
        WidgetAt<&HallLoginUI_Btns::mGrid>("ContainerBottom/ButtonItem"),
        WidgetAt<&HallLoginUI_Btns::RigthGrid>("ContainerRight"),
        WidgetAt<&HallLoginUI_Btns::RankGrid>("ContainerLeft"),
        WidgetAt<&HallLoginUI_Btns::m_TopGroup>("ContainerTop"),
        WidgetAt<&HallLoginUI_Btns::m_BottomGroup>("ContainerBottom"),
        WidgetAt<&HallLoginUI_Btns::m_LeftGroup>("ContainerLeft"),
        WidgetAt<&HallLoginUI_Btns::m_RightGroup>("ContainerRight"),
        WidgetAt<&HallLoginUI_Btns::m_MailButton>("ContainerBottom/Maill/ButtonMaill"),
        WidgetAt<&HallLoginUI_Btns::m_TradeButton>("ContainerBottom/ButtonBag"),
        WidgetAt<&HallLoginUI_Btns::m_RankingButton>("ContainerBottom/ButtonRanking"),
        WidgetAt<&HallLoginUI_Btns::m_TopTween>("ContainerTop/Tween"),
        WidgetAt<&HallLoginUI_Btns::m_BackButton>("ContainerTop/Tween/BackButton"),
        WidgetAt<&HallLoginUI_Btns::m_SettingsButton>("ContainerTop/Tween/ButtonSettings"),
        WidgetAt<&HallLoginUI_Btns::m_Gold>("ContainerTop/Tween/ButtonGold/Label"),
        WidgetAt<&HallLoginUI_Btns::m_Diamonds>("ContainerTop/Tween/ButtonGems/Label"),
        WidgetAt<&HallLoginUI_Btns::m_Coupons>("ContainerTop/Tween/ButtonRedPacket/Label"),
        WidgetAt<&HallLoginUI_Btns::m_MenuButton>("ContainerRight/ButtonAnchorPanel/ButtonAnchor"),
        WidgetAt<&HallLoginUI_Btns::m_MenuButtonTween>("ContainerRight/ButtonAnchorPanel/ButtonAnchor"),
        WidgetAt<&HallLoginUI_Btns::m_MenuDot>("ContainerRight/ButtonAnchorPanel/ButtonAnchorRedDot"),
        WidgetAt<&HallLoginUI_Btns::m_Menu>("Obj"),
        WidgetAt<&HallLoginUI_Btns::m_MenuTween>("Obj"),
        WidgetAt<&HallLoginUI_Btns::m_MenuGrid>("Obj/point"),
        WidgetAt<&HallLoginUI_Btns::m_WebsiteButton>("Obj/point/ButtonOfficialWebsite"),
        WidgetAt<&HallLoginUI_Btns::m_Mask>("mask"),
        WidgetAt<&HallLoginUI_Btns::m_MenuShade>("MenuShade"),
        WidgetAt<&HallLoginUI_Btns::m_CannonOffer>("ContainerRight/UP"),
        WidgetAt<&HallLoginUI_Btns::m_OneTimeOffer>("ContainerRight/OneOffer"),
        WidgetAt<&HallLoginUI_Btns::m_OnlineRewards>("ContainerRight/Rewards"),
        WidgetAt<&HallLoginUI_Btns::m_RewardTime>("ContainerRight/Rewards/ButtonOnlineRewards/RewardTime"),
        WidgetAt<&HallLoginUI_Btns::m_Novice>("ContainerLeft/Novice"),
        // The red dots.
        WidgetAt<&HallLoginUI_Btns::m_ShareDot>("ContainerBottom/ButtonItem/ButtonShare/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_LuckyDot>("ContainerBottom/Luacky/ButtonLuacky/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_TaskDot>("ContainerBottom/Task/ButtonQuest/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_ActivityDot>("ContainerLeft/Activiy/activityBtn/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_SignInDot>("Obj/point/ButtonWeeklySignIn/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_FriendsDot>("ContainerBottom/ButtonItem/ButtonFriends/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_OnlineRewardDot>("ContainerRight/Rewards/ButtonOnlineRewards/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_ForgeDot>("ContainerRight/ButtonForge/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_CannonOfferDot>("ContainerRight/UP/UPBtn/RedDot"),
        WidgetAt<&HallLoginUI_Btns::m_MonthCardDot>("ContainerLeft/Mothly/MonthlyBtn/RedDot"),
        // The buttons.
        ClickAt<&Opens<OpenSettings>>("ContainerTop/Tween/ButtonSettings"),
        ClickAt<&Opens<OpenSign>>("ContainerTop/Tween/QianDao"),
        HeldAt<&Opens<OpenAddGlod>>("ContainerTop/Tween/ButtonGold", PayLogicUI::OpensAtOnce),
        HeldAt<&Opens<OpenAddDiamond>>("ContainerTop/Tween/ButtonGems", PayLogicUI::OpensAtOnce),
        HeldAt<&Opens<OpenAddCoupons>>("ContainerTop/Tween/ButtonRedPacket", PayLogicUI::OpensAtOnce),
        ClickAt<&Opens<OpenEmail>>("ContainerBottom/Maill/ButtonMaill"),
        ClickAt<&Opens<OpenRank>>("ContainerBottom/ButtonRanking"),
        HeldAt<&Opens<OpenAddGlod>>("ContainerBottom/ButtonShop", PayLogicUI::OpensAtOnce),
        HeldAt<&Opens<OnChangerStart>>("ContainerBottom/ButtonStart",
                                       "the loading view, which covers the screen at once"),
        ClickAt<&Opens<OpenUITradeWnd>>("ContainerBottom/ButtonBag"),
        ClickAt<&Opens<OnchangerVIP>>("ContainerLeft/VIP/vipBtn"),
        ClickAt<&Opens<OnFirstPunch>>("ContainerLeft/Novice/NoviceBtn"),
        ClickAt<&Opens<OpenUINoticeWnd>>("ContainerLeft/GameNotice/GameNoticeBtn"),
        ClickAt<&Opens<OnMonthCard>>("ContainerLeft/Mothly/MonthlyBtn"),
        ClickAt<&Opens<OpenOnlineReward>>("ContainerRight/Rewards/ButtonOnlineRewards"),
        ClickAt<&Opens<ButtonForge>>("ContainerRight/ButtonForge"),
        ClickAt<&Opens<OnQianPao>>("ContainerRight/UP/UPBtn"),
        ClickAt<&Opens<OpenFirstScour>>("ContainerRight/OneOffer/OneOfferBtn"),
        ClickAt<&HallLoginUI_Btns::OnClickBack>("ContainerTop/Tween/BackButton"),
        ClickAt<&HallLoginUI_Btns::OpenLuckWheel>("ContainerLeft/Activiy/activityBtn"),
        ClickAt<&HallLoginUI_Btns::OpenOhter>("ContainerRight/ButtonAnchorPanel/ButtonAnchor"),
        ClickAt<&HallLoginUI_Btns::OpenRelaxGames>("ContainerRight/ButtonSlots"),
        ClickAt<&HallLoginUI_Btns::OpenBigMatch>("ContainerRight/ButtonBigMatch"),
        ClickAt<&HallLoginUI_Btns::ButtonBag>("ContainerBottom/OwnBag"),
        ClickAt<&HallLoginUI_Btns::OpenTask>("ContainerBottom/Task/ButtonQuest"),
        ClickAt<&HallLoginUI_Btns::ButtonLuacky>("ContainerBottom/Luacky/ButtonLuacky"),
        ClickAt<&HallLoginUI_Btns::OpenFriend>("ContainerBottom/ButtonItem/ButtonFriends"),
        ClickAt<&HallLoginUI_Btns::OpenShare>("ContainerBottom/ButtonItem/ButtonShare"),
        // The menu's buttons; the first close the menu as they open their window.
        ClickAt<&HallLoginUI_Btns::CloseMenuAnd<OpenSettings>>("Obj/point/ButtonOptions"),
        ClickAt<&HallLoginUI_Btns::CloseMenuAnd<OpenExchange>>("Obj/point/ButtonExchange"),
        ClickAt<&HallLoginUI_Btns::CloseMenuAnd<OpenSign>>("Obj/point/ButtonWeeklySignIn"),
        ClickAt<&HallLoginUI_Btns::CloseMenuAnd<OpenService>>("Obj/point/ButtonCustomerService"),
        ClickAt<&HallLoginUI_Btns::CloseMenuAnd<OpenWebsite>>("Obj/point/ButtonOfficialWebsite"),
        ClickAt<&HallLoginUI_Btns::OpenMailbox>("Obj/point/ButtonMailbox"),
        ClickAt<&HallLoginUI_Btns::OpenServerRanks>("Obj/point/ButtonServerRanks"),
        ClickAt<&HallLoginUI_Btns::OpenFriendRankList>("Obj/point/ButtonFriendRanks"),
        ClickAt<&HallLoginUI_Btns::OpenSafeDepositWnd>("Obj/point/ButtonSafe"),
        ClickAt<&HallLoginUI_Btns::OnVip>("Obj/point/ButtonVipClub"),
    };
    return widgets;
}

void HallLoginUI_Btns::ArrangeMenu() {
    // The channel's switch decides whether the website button is shown.
    m_WebsiteButton->SetActive(PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::HallOfficialWebsiteBtn));
    // After the button is switched, so that the grid is laid out with its new state.
    m_MenuGrid->Arrange();
}

// The cannon offer stands while its activity has a step left to claim and the player's bets are still low. The
// activities may come after the bar, so this is asked again whenever they change.
void HallLoginUI_Btns::SetUpCannonOffer() {
    const auto offer = PlayerRole::Instance().ActionManager().GetAction(CannonOfferActivity);
    // A step counts as claimed when its ID shares a bit with ActionStates. With steps 1, 2 and 4
    // and a state of 3, the step 4 gives 4 & 3 = 0, so one is left; a state of 7 claims all three.
    // An activity without steps counts as claimed, since a test of all of nothing is true.
    const bool claimed = offer && std::ranges::all_of(offer->GetConfig().EventMap, [&](const auto& step) {
                             return (step.second.ID & offer->GetInfo().ActionStates) != 0;
                         });
    // A bet of exactly 1000 already ends the offer. The missing activity is asked for first, as
    // the claimed steps can only be read from one that exists.
    if (!offer || claimed || HighestBet() >= CannonOfferBet)
        return SetQianPaoIcon();
    m_CannonOffer->SetActive(true);
    RigthGrid->ArrangeLater();
}

u8 HallLoginUI_Btns::QuickStartRoom(u16 highestBet) {
    // The lowest bets of rooms 1, 2 and 3. The number of limits reached is the room itself: a bet
    // of 30 gives 0, 31 gives 1, 300 gives 2, and 1000 or more gives 3.
    constexpr u16 LowestBets[]{31, 300, 1000};
    return static_cast<u8>(std::ranges::count_if(LowestBets, [=](u16 lowest) { return highestBet >= lowest; }));
}

void HallLoginUI_Btns::OpenOhter() {
    // The menu's own scale tells whether it is folded away, so no separate flag has to be kept in
    // step. A width of exactly 0 opens it, and any other closes it, also in the middle of its
    // tween.
    PlayMenu(m_Menu->Scale().x == 0);
}

void HallLoginUI_Btns::TurnPage(Hall_State page) {
    // Without the hall's pages the call does nothing, so callers need not ask first.
    if (const auto pages = HallRunTimeInfo::Login_UI())
        pages->ChangeHallWind(page);
}

void HallLoginUI_Btns::OpenPage(Hall_State page, WindBtnStatue layout) {
    // Has to come before the page is turned: it looks at the windows that are open now to learn
    // where the back button should lead, and turning the page may close them.
    SetLastState(page);
    SetBtnStateShow(layout);
    TurnPage(page);
}

void HallLoginUI_Btns::OpenLuckWheel() {
    // Turned directly and not through OpenPage, so what the back button remembers stays as it was.
    TurnPage(Hall_State::Hall_Activity);
    SetBtnState(HallBtn_Common);
}

void HallLoginUI_Btns::ButtonBag() {
    // The page comes first, because turning a page closes the bag; in the other order the window
    // would be closed as soon as it was opened.
    OpenPage(Hall_State::Hall_Bag, HallBtn_Common);
    WindowsManager::Instance().Open<UIBagWnd>();
}

void HallLoginUI_Btns::ButtonLuacky() {
    // Opens as a window over the present page, so neither the page nor the state for the back
    // button changes.
    WindowsManager::Instance().Open<HallLucky>();
}

void HallLoginUI_Btns::OpenShare() {
    WindowsManager::Instance().Open<HallShare>();
}

void HallLoginUI_Btns::OpenFriendRankList() {
    // Folds the menu away before the list opens. LeaveInformationPage calls this method too, after
    // it has turned to the main page.
    PlayMenu(false);
    WindowsManager::Instance().Open<UIFriendRankWnd>();
}

void HallLoginUI_Btns::OpenSafeDepositWnd() {
    // The menu is folded away first here as well, since this entry is bound directly and not
    // through CloseMenuAnd.
    PlayMenu(false);
    WindowsManager::Instance().Open<UISafeDepositWnd>();
}

void HallLoginUI_Btns::OnVip() {
    PlayMenu(false);
    // Two windows open in turn: the VIP window first and the detail window after it.
    WindowsManager::Instance().Open<VIPLogicUI>();
    OnchangerVIP();
}

void HallLoginUI_Btns::OpenBigMatch() {
    // The big match is a window and not a page of the hall, so the bar keeps its layout and
    // TurnPage is not needed.
    WindowsManager::Instance().Open<BigMatch>();
}
