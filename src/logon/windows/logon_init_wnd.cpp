/*
 * Sets up the first logon window and switches it between idle and busy. DeclaredWidgets ties paths
 * in the layout to members and handlers, and OnCreate binds them before it fills the account list,
 * fits the buttons to the channel and tries the automatic logon. Logons report through
 * ShowProgress, which hides the lower row of buttons, and ShowLogonButton(true) brings the window
 * back to idle. The remaining handlers open other windows or show and hide panels of this one.
 */
#include "logon/windows/logon_init_wnd.h"

#include "config/channel/package_id.h"
#include "config/server_setting.h"
#include "core/audio/global_audio_mgr.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "engine/os/preferences.h"
#include "engine/scene/bindings.h"
#include "hall/extras/hall_forms.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_support.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(LogonInitWnd);

// Shared by the controls that start a logon and are bound with HeldAt; the rows of the account
// list give the same reason.
constexpr std::string_view LogonHold = "the loading view, shown at once, and one logon at a time";

std::span<const WidgetField<LogonInitWnd>> LogonInitWnd::DeclaredWidgets() {
    using Window = LogonInitWnd;
    // Some paths appear twice, such as Button/logon: once as a member, so that the channel code
    // can hide or move the node, and once for its press. Handlers wrapped in Agreed run only while
    // the agreement toggle is on. ChannelLogonButton is bound without it because it chooses by
    // channel and applies Agreed itself in its default case. Facebook and Google share the guard
    // m_HostLogon, so a press on either counts for both.
    static constexpr WidgetField<Window> widgets[]{
        WidgetAt<&Window::m_Clone>("SwitchAccount/Account/item"),
        WidgetAt<&Window::m_Grid>("SwitchAccount/Account/grid"),
        WidgetAt<&Window::m_Shock>("ReadMeText/IsSelect"),
        WidgetAt<&Window::m_LowerRow>("Button"),
        WidgetAt<&Window::m_ChannelButton>("Button/logon"),
        WidgetAt<&Window::m_QQButton>("Button/logon_qq"),
        WidgetAt<&Window::m_WeChatButton>("Button/logon_wechat"),
        WidgetAt<&Window::m_SwitchButton>("Button/switch"),
        WidgetAt<&Window::m_CurrentAccount>("Button/switch/Label"),
        WidgetAt<&Window::m_AccountLogon>("Right/accountlogon"),
        WidgetAt<&Window::m_NicknameLogon>("Right/nickname_logon"),
        WidgetAt<&Window::m_Registration>("Right/account_registration"),
        WidgetAt<&Window::m_Progress>("Label"),
        WidgetAt<&Window::m_ChannelLabel>("ChannelLabel"),
        WidgetAt<&Window::m_Version>("version"),
        WidgetAt<&Window::m_SwitchAccount>("SwitchAccount"),
        WidgetAt<&Window::m_NoAccounts>("SwitchAccount/NoneItem"),
        WidgetAt<&Window::m_AccountsTip>("SwitchAccount/tip"),
        WidgetAt<&Window::m_NoticeTrans>("Notice"),
        HeldAt<&Window::Agreed<&Window::FastLogonButton>>("MiddleButtons/Tourist", LogonHold),
        ClickAt<&Window::Agreed<&Window::OpenLogon>>("MiddleButtons/Phone"),
        SendsAt<&Window::Agreed<&Window::FacebookLogonButton>, &Window::m_HostLogon>("MiddleButtons/FaceBook",
                                                                                     ForSettleTime()),
        SendsAt<&Window::Agreed<&Window::GoogleLogonButton>, &Window::m_HostLogon>("MiddleButtons/Google",
                                                                                   ForSettleTime()),
        HeldAt<&Window::Agreed<&Window::AppleLogonButton>>("MiddleButtons/Apple", LogonHold),
        ClickAt<&Window::Agreed<&Window::OpenLogon>>("Right/accountlogon"),
        HeldAt<&Window::ThisLogonButton>("Right/nickname_logon", LogonHold),
        ClickAt<&Window::AccountResgiter>("Right/account_registration"),
        ClickAt<&Window::ContentServiceEvent>("Right/Service_Btn"),
        ClickAt<&Window::ContentServiceEvent>("TopButtons/KeFuButton"),
        ClickAt<&Window::exitAppEvent>("TopButtons/TuiChuButton"),
        HeldAt<&Window::ChannelLogonButton>("Button/logon", LogonHold),
        HeldAt<&Window::QQLogonButton>("Button/logon_qq", LogonHold),
        HeldAt<&Window::WeChatLogonButton>("Button/logon_wechat", LogonHold),
        ClickAt<&Window::SwitchAccount>("Button/switch"),
        ClickAt<&Window::CloseSwitchAccount>("SwitchAccount/close"),
        ClickAt<&Window::BackNoticeEvent>("Notice/ButtonClose"),
    };
    return widgets;
}

void LogonInitWnd::OnCreate() {
    Instance = this;
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound14);
    // Everything below uses the bound members, so this has to come first.
    BindWidgets(*this);
    m_AccountsTip->SetText(KeyText("ohtertext183", AccountData::MaxAccounts));
    // Has to run before CheckAuto. With no stored account it puts a blank NormalAccountInfo in
    // place as the current one, and the web logon dereferences the current account.
    UpdateAccount();
    // Without a server the label keeps the text it has.
    if (const auto server = ServerSetting::GetLogonServer())
        m_ChannelLabel->SetText(server->ServerName);

    // Sets m_HasLowerRow, which ShowLogonButton reads, so it comes before the automatic logon.
    FitToChannel();
    // InitAccount closes the wait only when it has listed accounts; with an empty list it returns
    // earlier, and this call does it.
    CloseLogonWait();
    if (SceneMain::Platform() != RuntimePlatform::Linux)
        CheckAuto();
    ShowBuild();
    // On builds without accounts of their own this also moves the channel's button, which then
    // stands alone.
    HideBtns();
    GameAppliction::GetInstance().initLogin();
}

// Called at each press, so the tip comes again every time the toggle is found off.
bool LogonInitWnd::IsAgreed() const {
    if (!m_Shock->IsOn())
        ShowTip("Please check the service agreement", LogonTipSeconds);
    return m_Shock->IsOn();
}

void LogonInitWnd::ShowBuild() {
    GameAppliction& facade = GameAppliction::GetInstance();
    const PackageID& package = PackageID::Instance();
    m_Version->SetText(Format("bulid:{0}-small:{1}-code:{2}-PackageID:{3}-{4}", facade.GetVersionName(),
                              Preferences::GetText("GameVersion"), facade.GetVersionCode(), package.ThisMainPackageID(),
                              package.ThisSubPackageID()));
}

// With m_HasLowerRow false the row stays hidden even for true, and only the progress line goes.
// False leaves that line alone, so a caller with something to say uses ShowProgress.
void LogonInitWnd::ShowLogonButton(bool state) {
    m_LowerRow->SetActive(state && m_HasLowerRow);
    if (state)
        m_Progress->GetNode().SetActive(false);
}

void LogonInitWnd::ShowProgress(std::string_view textKey) {
    ShowLogonButton(false);
    m_Progress->SetText(KeyText(textKey));
    m_Progress->GetNode().SetActive(true);
}

void LogonInitWnd::OpenLogon() {
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Account);
}

void LogonInitWnd::ThisLogonButton() {
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Account);
}

void LogonInitWnd::AccountResgiter() {
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Resgiter);
}

// Only shows the panel: its rows were built by UpdateAccount, which runs again when an account is
// removed.
void LogonInitWnd::SwitchAccount() {
    m_SwitchAccount->SetActive(true);
}

// Choosing a row has already changed the current account by then, and closing the panel does not
// undo it.
void LogonInitWnd::CloseSwitchAccount() {
    m_SwitchAccount->SetActive(false);
}

void LogonInitWnd::BackNoticeEvent() {
    m_NoticeTrans->SetActive(false);
}

void LogonInitWnd::ContentServiceEvent() {
    WindowsManager::Instance().Open<HallFeedback>();
}

void LogonInitWnd::exitAppEvent() {
    SceneMain::Shutdown();
}
