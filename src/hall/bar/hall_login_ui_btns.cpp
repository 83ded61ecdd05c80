// What the bar shows: its layouts, red dots, countdown and trade switch.
#include "hall/bar/hall_login_ui_btns.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/hall_run_time_info.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_online_reward.h"
#include "player_data/items/role_item.h"
#include "rewards/lucky/hall_lucky.h"
#include "shop/offers/offer_windows.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallLoginUI_Btns);

namespace {

constexpr std::string_view BackButton = "ContainerTop/Tween/BackButton";
constexpr std::string_view SettingsButton = "ContainerTop/Tween/ButtonSettings";
constexpr std::string_view MenuButton = "ContainerRight/ButtonAnchorPanel/ButtonAnchor";
constexpr std::string_view MenuDot = "ContainerRight/ButtonAnchorPanel/ButtonAnchorRedDot";
constexpr std::string_view RewardTime = "ContainerRight/Rewards/ButtonOnlineRewards/RewardTime";
constexpr std::string_view RewardDot = "ContainerRight/Rewards/ButtonOnlineRewards/RedDot";

}  // namespace

std::span<const WidgetField<HallLoginUI_Btns>> HallLoginUI_Btns::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Btns> widgets[]{
        WidgetAt<&HallLoginUI_Btns::mGrid>("ContainerBottom/ButtonItem"),
        WidgetAt<&HallLoginUI_Btns::RigthGrid>("ContainerRight"),
        WidgetAt<&HallLoginUI_Btns::RankGrid>("ContainerLeft"),
        WidgetAt<&HallLoginUI_Btns::m_MailButton>("ContainerBottom/Maill/ButtonMaill"),
        WidgetAt<&HallLoginUI_Btns::m_TradeButton>("ContainerBottom/ButtonBag"),
        WidgetAt<&HallLoginUI_Btns::m_RankingButton>("ContainerBottom/ButtonRanking"),
        WidgetAt<&HallLoginUI_Btns::m_TopTween>("ContainerTop/Tween"),
        WidgetAt<&HallLoginUI_Btns::m_MenuButton>(MenuButton),
        WidgetAt<&HallLoginUI_Btns::m_MenuButtonTween>(MenuButton),
        WidgetAt<&HallLoginUI_Btns::m_Menu>("Obj"),
        WidgetAt<&HallLoginUI_Btns::m_MenuTween>("Obj"),
        WidgetAt<&HallLoginUI_Btns::m_MenuGrid>("Obj/point"),
    };
    return widgets;
}

void HallLoginUI_Btns::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateBtnsGrid, [this] { refrsh(); });
    UIRegistrationEvent(UIEvent::UpdateFirstScour, [this] { ShowOneTimeOffer(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { ShowOneTimeOffer(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8) { ShowOneTimeOffer(); });
    Instance = this;
    BindWidgets(*this);
    UpdateUserGold();
    BindButtons();
    BindMenu();
    ShowOneTimeOffer();
    mGrid->AddChild(*m_MailButton);
    mGrid->AddChild(*m_RankingButton);
    RefreshAllWarningState();
    GetOnlineSec();
    UpdateBindThirdPartyAccountButton(false);
    StartRoutine(AskTradeSwitch());
    HeaderManager::Instance().ForgetSeatPanels();
}

void HallLoginUI_Btns::Show(std::string_view path, bool shown) {
    GameTools::SetActive(GetNode(), path, shown);
}

void HallLoginUI_Btns::SetBtnUIStatue(WindBtnStatue statue) {
    if (Instance)
        return Instance->SetBtnStateShow(statue);
    WindowsManager::Instance().Open<HallLoginUI_Btns>(HallRunTimeInfo::Login_UI().Get(),
                                                      [statue](HallLoginUI_Btns& bar) { bar.SetBtnStateShow(statue); });
}

void HallLoginUI_Btns::SetBtnStateShow(WindBtnStatue statue) {
    if (statue == HallBtn_SelectScene || statue == HallBtn_Information)
        Show(BackButton, true);
    SetBtnState(statue);
}

void HallLoginUI_Btns::SetBtnState(WindBtnStatue statue) {
    SetMaskState();
    switch (statue) {
        case HallBtn_Mian:
            LayOutMainPage();
            break;
        case HallBtn_SelectScene:
            LayOutRoomList();
            break;
        case HallBtn_Information:
            HideSurroundings();
            break;
        case HallBtn_Contest:
        case Hall_SmallGames:
            LastHall_InformationState = Hall_State::None;
            MatchOrSelectRoom = PageBelow::None;
            [[fallthrough]];
        case HallBtn_Common:
        case HallBtn_Shop:
            HideSurroundings();
            Show("ContainerTop", true);
            Show(BackButton, true);
            Show(SettingsButton, false);
            break;
        case HallBtn_FriendRankList:
            return RefreshAllWarningState();
    }
    mGrid->Arrange();
    PlayTweenTopPosition();
    RefreshAllWarningState();
}

void HallLoginUI_Btns::LayOutMainPage() {
    UpdateFirstRechargeState();
    for (const char* group : {"ContainerRight", "ContainerLeft", "ContainerBottom", "ContainerTop"})
        Show(group, true);
    m_MailButton->SetActive(true);
    Show(MenuButton, true);
    Show(SettingsButton, true);
    Show(BackButton, false);
}

void HallLoginUI_Btns::LayOutRoomList() {
    LastHall_InformationState = Hall_State::None;
    HideSurroundings();
    Show("ContainerBottom", true);
    for (const std::string_view path : {MenuDot, MenuButton, SettingsButton})
        Show(path, false);
}

void HallLoginUI_Btns::HideSurroundings() {
    for (const char* group : {"ContainerRight", "ContainerLeft", "ContainerBottom"})
        Show(group, false);
    m_MailButton->SetActive(false);
    PlayMenu(false);
}

void HallLoginUI_Btns::SetMaskState() {
    Show("mask", false);
}

void HallLoginUI_Btns::PlayTweenTopPosition() {
    GlobalWindows::Instance().Head.PlayHeadTween();
    m_TopTween->Restart();
}

void HallLoginUI_Btns::PlayMenu(bool open) {
    for (const Ref<Tween>& tween : {m_MenuButtonTween, m_MenuTween})
        open ? tween->PlayForward() : tween->PlayReverse();
    Show("MenuShade", open);
}

void HallLoginUI_Btns::RefreshAllWarningState() {
    Show("ContainerBottom/ButtonItem/ButtonShare/RedDot", !Me().GetShareStates());
    Show("ContainerBottom/Luacky/ButtonLuacky/RedDot",
         PlayerRole::Instance().ItemManager().GetItemSum(HallLucky::LuackyID(), true) != 0);
    using enum RoleMessageType;
    for (const auto type : {RMT_Task, RMT_Action, RMT_Check, RMT_Char, RMT_Relation, RMT_QianPao, RMT_MonthCard})
        UpdateWarningState(type);
}

void HallLoginUI_Btns::UpdateWarningState(RoleMessageType type) {
    const RoleStatesMessage& states = PlayerRole::Instance().RoleStatesMessage();
    switch (type) {
        using enum RoleMessageType;
        case RMT_Task:
            return Show("ContainerBottom/Task/ButtonQuest/RedDot", states.GetTaskStates());
        case RMT_Action:
            return Show("ContainerLeft/Activiy/activityBtn/RedDot", states.GetActionStates());
        case RMT_Check:
            Show("Obj/point/ButtonWeeklySignIn/RedDot", states.GetCheckStates());
            return Show(MenuDot, states.GetCheckStates() && m_MenuButton->IsActive());
        case RMT_Char:
        case RMT_Relation:
            return Show("ContainerBottom/ButtonItem/ButtonFriends/RedDot",
                        states.GetCharSrates() || states.GetRelationStates());
        case RMT_Online:
            return Show(RewardDot, states.GetOnlineStates());
        case RMT_Forge:
            return Show("ContainerRight/ButtonForge/RedDot", states.GetForgeStates());
        case RMT_QianPao:
            return Show("ContainerRight/UP/UPBtn/RedDot", states.GetQianPao());
        case RMT_MonthCard:
            return Show("ContainerLeft/Mothly/MonthlyBtn/RedDot", states.GetMonthCard());
        default:
            return;
    }
}

void HallLoginUI_Btns::UpdateUserGold() {
    GameTools::SetLabelText(GetNode(), "ContainerTop/Tween/ButtonGold/Label", Format("{0:N0}", Me().GetGlobel()));
    GameTools::SetLabelText(GetNode(), "ContainerTop/Tween/ButtonGems/Label", Format("{0:N0}", Me().GetCurrency()));
    GameTools::SetLabelText(GetNode(), "ContainerTop/Tween/ButtonRedPacket/Label", Format("{0:N0}", Me().GetMedal()));
}

void HallLoginUI_Btns::UpdateFirstRechargeState() {
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::refrsh() {
    RankGrid->ArrangeLater();
}

void HallLoginUI_Btns::UpdateBindPhoneState() {
    RankGrid->ArrangeLater();
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::UpdateBindThirdPartyAccountButton(bool isNeedRefresh) {
    Show("ContainerLeft/Novice", !ApplictionCallback::GetInstance().isBindThirdPartyAccound);
    if (isNeedRefresh)
        refrsh();
}

// The one-time offer has an entry of its own while it runs; the cannon offer's entry follows its activity too.
void HallLoginUI_Btns::ShowOneTimeOffer() {
    SetUpCannonOffer();
    Show("ContainerRight/OneOffer", FirstScour::IsOffered());
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::SetQianPaoIcon() {
    Show("ContainerRight/UP", false);
    UpdateBindPhoneState();
}

void HallLoginUI_Btns::GetOnlineSec() {
    PlayerRole::Instance().RoleOnlineReward().GetOnlineSec();
}

void HallLoginUI_Btns::ShowRewardTime(u8 varID) {
    m_Countdown.Stop();
    if (varID == 0) {
        Show("ContainerRight/Rewards", false);
        mIsOnLine = true;
        return RigthGrid->ArrangeLater();
    }
    const auto* reward = Find(FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap, varID);
    const u32 needed = reward ? reward->OnlineMin * 60u : 0;
    Show(RewardDot, false);
    m_Countdown = StartRoutine(CountDown(needed - std::min(needed, Me().GetOnlineSec())));
}

Routine HallLoginUI_Btns::CountDown(u32 seconds) {
    for (; seconds > 0; --seconds) {
        GameTools::SetLabelText(GetNode(), RewardTime, ParseTime(seconds));
        co_await RealSeconds(1);
    }
    GameTools::SetLabelText(GetNode(), RewardTime, KeyText("kzv_MainBtn20"));
    Show(RewardDot, true);
}

std::string HallLoginUI_Btns::ParseTime(u32 cdTime) {
    return Format("{0:00}:{1:00}:{2:00}", cdTime / 3600, cdTime % 3600 / 60, cdTime % 60);
}

// The player did not ask for it: the reply's code does not count, and a failure is no reason for a tip.
Routine HallLoginUI_Btns::AskTradeSwitch() {
    auto request = WebService::Post("V1_W_010B", GetTradeShopSwitchInputParameter());
    request.AcceptAnyCode();
    if (const std::optional<Json> data = co_await request)
        ApplyTradeSwitch(*data);
}

void HallLoginUI_Btns::SetRankHeader(u32 userid, const TexturePtr& tex) {
    if (!tex)
        return;
    const auto row = std::ranges::find(rankGridList, userid, &RankRow::UserId);
    if (row != rankGridList.end() && row->Head)
        row->Head->SetPicture(tex);
}

std::optional<HallLoginUI_Btns::TradeSwitches> HallLoginUI_Btns::ReadTradeSwitches(const Json& data) {
    const auto transfer = data["trans"].TryNumber<i32>();
    const auto exchange = data["exchange"].TryNumber<i32>();
    const auto inHall = data["tradhall"].TryNumber<i32>();
    if (!transfer || !exchange || !inHall)
        return std::nullopt;
    return TradeSwitches{*transfer, *exchange, *inHall};
}

void HallLoginUI_Btns::ApplyTradeSwitch(const Json& data) {
    const std::optional<TradeSwitches> switches = ReadTradeSwitches(data);
    if (!switches)
        return;
    transSwitch = switches->Transfer;
    exchangeSwitch = switches->Exchange;
    const bool inRow = m_TradeButton->Parent() == &mGrid->GetNode() && m_TradeButton->IsActive();
    if (switches->InHall == 1 && (transSwitch == 1 || exchangeSwitch == 1)) {
        if (inRow)
            return;
        m_TradeButton->SetActive(true);
        mGrid->AddChild(*m_TradeButton);
    } else if (inRow) {
        mGrid->RemoveChild(*m_TradeButton);
    }
}
