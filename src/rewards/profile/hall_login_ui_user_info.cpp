/*
 * Draws the player's profile window and turns its button presses into requests or other windows.
 * Control starts in OnCreate, which binds the widgets, draws the logon's copy of the profile and
 * then asks the web service for the bindings and the current profile. That answer is merged into
 * personInfo and redraws the window, so personInfo holds the last profile accepted. UI events
 * redraw single parts from the role behind Me() and leave personInfo as it was. The window
 * therefore has two sources, and the one that reports last decides what is seen.
 */
#include "rewards/profile/hall_login_ui_user_info.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "logon/account/name_windows.h"
#include "net/protocol/commands/role.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "rewards/profile/change_head.h"
#include "rewards/profile/own_head.h"
#include "shop/vip/month_card_logic_ui.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallLoginUI_UserInfo);

namespace {

constexpr std::size_t SignatureLimit = 32;

}  // namespace

std::span<const WidgetField<HallLoginUI_UserInfo>> HallLoginUI_UserInfo::DeclaredWidgets() {
    using Window = HallLoginUI_UserInfo;
    // The table has static storage because the function returns a span over it, which would dangle
    // over a local array. Entries made with SendsAt also name the guard that goes with the button:
    // m_Locating for the location switch, and m_Binding for both Facebook and Google, so these two
    // share one.
    static constexpr WidgetField<Window> widgets[]{
        WidgetAt<&Window::m_HeadTex>("Information/Head/Texture"),
        WidgetAt<&Window::m_HeadBorad>("Information/Head"),
        WidgetAt<&Window::m_labelgameid>("Information/PlayerInfo/ID/value"),
        WidgetAt<&Window::mLevelLabel>("Information/PlayerInfo/Level/LevelValue"),
        WidgetAt<&Window::mExperienceLabel>("Information/PlayerInfo/Level/value"),
        WidgetAt<&Window::mProgress>("Information/PlayerInfo/Level"),
        WidgetAt<&Window::mInput>("Information/PlayerInfo/Sing/input"),
        WidgetAt<&Window::SignContextLabel>("Information/PlayerInfo/Sing/SignContext"),
        WidgetAt<&Window::m_NickName>("Information/PlayerInfo/NickName/value"),
        WidgetAt<&Window::m_GoldLabel>("Information/PlayerInfo/Gold/value"),
        WidgetAt<&Window::m_DiamondLabel>("Information/PlayerInfo/Diamond/value"),
        WidgetAt<&Window::m_WomanMark>("Information/PlayerInfo/Sex/woman"),
        WidgetAt<&Window::m_ManMark>("Information/PlayerInfo/Sex/man"),
        WidgetAt<&Window::m_FacebookButton>("BottomThirtPart/Facebook"),
        WidgetAt<&Window::m_GoogleButton>("BottomThirtPart/Google"),
        WidgetAt<&Window::m_AppleButton>("BottomThirtPart/Apple"),
        WidgetAt<&Window::m_BoundAccountView>("BottomThirtPart/ShowThirdPartyView"),
        WidgetAt<&Window::m_BindingCaption>("BottomThirtPart/Caption"),
        WidgetAt<&Window::thirdPartyType>("BottomThirtPart/ShowThirdPartyView/thirdPartyId"),
        ClickAt<&Window::CloseProfile>("CloseWnd"),
        ClickAt<&Window::OnChangeHeader>("Information/Head"),
        ClickAt<&Window::OnSetName>("Information/PlayerInfo/NickName/modify"),
        RepeatsAt<&Window::CopyGameId>("Information/PlayerInfo/ID/Paste",
                                       "copying the same ID again leaves the same text"),
        SendsAt<&Window::ToggleShownLocation, &Window::m_Locating>("Information/PlayerInfo/GPS/state",
                                                                   UntilAnswer<LC_Cmd_ChangeRoleIsShowIpAddress>()),
        ClickAt<&Window::OnChangerInput>("Information/PlayerInfo/Sing/XGSing"),
        ClickAt<&Window::OpenCard>("Information/PlayerInfo/MonthCard/opencard"),
        ClickAt<&Window::OnRechargeGold>("Information/PlayerInfo/Gold/btn"),
        ClickAt<&Window::OnRechargeDiamond>("Information/PlayerInfo/Diamond/btn"),
        SendsAt<&Window::BindFacebookAccount, &Window::m_Binding>("BottomThirtPart/Facebook", UntilReply()),
        SendsAt<&Window::BindGoogleAccount, &Window::m_Binding>("BottomThirtPart/Google", UntilReply()),
        ClickAt<&Window::BindAppleAccount>("BottomThirtPart/Apple"),  // No Apple login to start: it sends nothing.
        HeldAt<&Window::loginOut>("BottomThirtPart/ShowThirdPartyView/LoginOutBtn", "the window closes on the press"),
    };
    return widgets;
}

void HallLoginUI_UserInfo::OnCreate() {
    Instance = this;
    // m_Binding is a pointer to a guard owned elsewhere and starts as null, so it is set here
    // before the buttons that name it are bound and can be pressed.
    m_Binding = &ApplictionCallback::GetInstance().BindingGuard();
    RegisterEvents();
    // Binding has to come before any drawing: the lines below, and UpdateUserInfo, write straight
    // through the widget references without testing them.
    BindWidgets(*this);
    mInput->SetLimit(SignatureLimit);

    ShowSignature(Me().GetSignature());
    // personInfo is filled before the web request goes out, because getPersonInfo merges the
    // answer over it. A member that the answer leaves out then keeps the logon's value and not a
    // zero.
    personInfo = LogonProfile();
    UpdateUserInfo(personInfo);
    // This comes after UpdateUserInfo, which can draw only a built-in head, so that the role's
    // current picture, an uploaded one included, replaces it.
    ShowTextyre();
    GetBindInfoHttpRequest();
    getPersonInfo();
}

void HallLoginUI_UserInfo::OnShow() {
    ShowBalances();
}

void HallLoginUI_UserInfo::ShowBalances() {
    m_GoldLabel->SetText(ToText(Me().GetGlobel(), "N0"));
    m_DiamondLabel->SetText(ToText(Me().GetCurrency(), "N0"));
}

// The gender, name, signature and balance events carry no new value, so their handlers read the
// role again; the role must already be up to date when such an event is sent. The head event is
// the exception and brings its picture along.
void HallLoginUI_UserInfo::RegisterEvents() {
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) { SetHeader(header); });
    UIRegistrationEvent(UIEvent::UpdateInformationGender, [this] { UpdateGender(); });
    UIRegistrationEvent(UIEvent::UpdateInformatSignature, [this](bool changed) { UpdateSignature(changed); });
    UIRegistrationEvent(UIEvent::UpdateTesture, [this] { ShowTextyre(); });
    UIRegistrationEvent(UIEvent::UpdateName, [this] { UpdateName(); });
    UIRegistrationEvent(UIEvent::UpdatePlayerFigures, [this] { ShowBalances(); });
}

void HallLoginUI_UserInfo::CloseProfile() {
    ApplictionCallback::GetInstance().isInBindThirdPartyWnd = false;
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::CopyGameId() {
    GameAppliction::GetInstance().PasteText(m_GameId);
}

void HallLoginUI_UserInfo::ToggleShownLocation() {
    // Nothing is changed here: the press asks for the opposite of what the role holds at this
    // moment, so a shown address asks for false.
    PlayerRole::Instance().RoleInfo().SendIsShowIpAddress(!Me().IsShowIpAddress());
}

void HallLoginUI_UserInfo::OnSetName() {
    WindowsManager::Instance().Open<Logic_Name>();
}

void HallLoginUI_UserInfo::OpenCard() {
    // Once the window is destroyed, this method uses no member of it. WindowPath is static, and
    // the manager is reached through its own instance; keep it so when adding steps.
    WindowsManager::Instance().DestroyWindow(WindowPath);
    WindowsManager::Instance().Open<MonthCardLogicUI>();
}

void HallLoginUI_UserInfo::OnRechargeGold() {
    HallLoginUI_Btns::OpenShop(PayType::Gold);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::OnRechargeDiamond() {
    HallLoginUI_Btns::OpenShop(PayType::Diamond);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLoginUI_UserInfo::OnChangeHeader() {
    // The new window is given personInfo, the last profile accepted, and not the values that
    // events may have drawn since.
    WindowsManager::Instance().Open<ChangeHead>(this, [this](ChangeHead& window) { window.fillUserInfo(personInfo); });
}

void HallLoginUI_UserInfo::OnChangerInput() {
    const u8 needed = FishConfig::Instance().m_SystemConfig.SignatureUselevel;
    // A level equal to the setting is enough. With 3 needed, a player at 3 gets the editing
    // window, while one at 2 gets a tip that names 3.
    if (Me().GetVipLevel() >= needed)
        return WindowsManager::Instance().Open<Logic_XGSing>();
    ShowTip(StringTable::Fill("kzv_qm01", needed), 3);
    ShowSignature("");
}

void HallLoginUI_UserInfo::SetHeader(const RankHeader& header) {
    // Avatars of other players can arrive by the same event; OwnHead::From returns nothing for
    // them, and the picture on show stays.
    if (const auto picture = OwnHead::From(header))
        m_HeadTex->SetPicture(*picture);
}

void HallLoginUI_UserInfo::UpdateGender() {
    // The role's gender is passed on as a yes or no for woman, unlike the profile's number xb,
    // which UpdateUserInfo must first compare with PersonInfo::Woman.
    ShowGender(Me().GetGender());
}

void HallLoginUI_UserInfo::UpdateSignature(bool changed) {
    if (changed)
        ShowSignature(Me().GetSignature());
}

void HallLoginUI_UserInfo::UpdateName() {
    m_NickName->SetText(Me().GetNickName());
}

void HallLoginUI_UserInfo::ShowTextyre() {
    // While an uploaded picture is not there yet, the old one stays; the UpdateTesture event runs
    // this method again.
    if (const auto picture = OwnHead::Current())
        m_HeadTex->SetPicture(*picture);
}
