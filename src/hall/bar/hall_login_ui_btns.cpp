// The bar's layouts: which of its groups each kind of page shows, and its menu.
#include "hall/bar/hall_login_ui_btns.h"

#include "base/format.h"
#include "base/log.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/hall_run_time_info.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallLoginUI_Btns);

namespace {

constexpr std::string_view BackButton = "ContainerTop/Tween/BackButton";
constexpr std::string_view SettingsButton = "ContainerTop/Tween/ButtonSettings";
constexpr std::string_view MenuButton = "ContainerRight/ButtonAnchorPanel/ButtonAnchor";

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
