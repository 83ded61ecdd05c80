#include "logon/windows/logon_init_wnd.h"

#include "config/channel/package_id.h"
#include "config/channel/platfrom_channel.h"
#include "config/server_setting.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "engine/os/preferences.h"
#include "engine/scene/bindings.h"
#include "hall/extras/hall_forms.h"
#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "shop/notices/ui_notice_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(LogonInitWnd);

namespace {

using Family = BuildChannel::Family;

constexpr std::string_view ChannelButton = "Button/logon";
// Where that button stands when it has its row to itself.
constexpr Vec3 LoneButtonPosition{-7, -349, 0};

GameAppliction& Facade() {
    return GameAppliction::GetInstance();
}

void OpenLogon() {
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Account);
}

void AccountResgiter() {
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Resgiter);
}

void FacebookLogonButton() {
    if (SceneMain::Platform() == RuntimePlatform::Android)
        Facade().faceBookLogin();
}

void GoogleLogonButton() {
    if (SceneMain::Platform() == RuntimePlatform::Android)
        Facade().googleLogin();
}

void ContentServiceEvent() {
    WindowsManager::Instance().Open<HallFeedback>();
}

bool IsSocialKind(const std::string& kind) {
    return kind == WebLogonKind::Google || kind == WebLogonKind::Facebook || kind == WebLogonKind::Apple;
}

bool IsPasswordKind(const std::string& kind) {
    return kind == WebLogonKind::Account || kind == WebLogonKind::Guest;
}

// An account that no web logon has ever named has nothing to show, and asks with every member empty.
LoginInputParameter WebLogonFor(const NormalAccountInfo& account) {
    if (account.UID.empty())
        return {.type = WebLogonKind::Guest};
    if (IsSocialKind(account.LoginType))
        return {.type = account.LoginType, .thirdkey = account.ThirdKey};
    if (IsPasswordKind(account.LoginType))
        return {.type = WebLogonKind::Account, .thirdkey = account.UserName, .password = account.Password};
    return {.plantuserid = "", .gamecode = ""};
}

}  // namespace

std::span<const WidgetField<LogonInitWnd>> LogonInitWnd::DeclaredWidgets() {
    static constexpr WidgetField<LogonInitWnd> widgets[]{
        WidgetAt<&LogonInitWnd::m_Clone>("SwitchAccount/Account/item"),
        WidgetAt<&LogonInitWnd::m_Grid>("SwitchAccount/Account/grid"),
        WidgetAt<&LogonInitWnd::m_Shock>("ReadMeText/IsSelect"),
    };
    return widgets;
}

void LogonInitWnd::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound14);
    BindWidgets(*this);
    GameTools::SetLabelText(&root, "SwitchAccount/tip", KeyText("ohtertext183", AccountData::MaxAccounts));
    UpdateAccount();
    if (const auto server = ServerSetting::GetLogonServer())
        GameTools::SetLabelText(&root, "ChannelLabel", server->ServerName);

    FitToChannel();
    BindControls();
    CloseLogonWait();
    if (SceneMain::Platform() != RuntimePlatform::Linux)
        CheckAuto();
    ShowBuild();
    HideBtns();
    Facade().initLogin();
}

void LogonInitWnd::FitToChannel() {
    const auto show = [this](std::string_view path, bool shown) { GameTools::SetActive(&GetNode(), path, shown); };
    bool social = false;
    switch (BuildChannel::ConstChannelType()) {
        case Family::YiJie_Channels:
            social = GameAppliction::ChannelType() == GamePlatformAppliction::PayChannelReport::YingYongBao;
            show(ChannelButton, !social);
            OnClick(ChannelButton, [this] { LoginThree(); });
            m_HasLowerRow = false;
            show("Button", false);
            show("Right/nickname_logon", false);
            break;
        case Family::Wayfinder:
            show("Right/nickname_logon", false);
            OnClick(ChannelButton, [this] { Wayfinder(); });
            break;
        default:
            social = PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::QQWX);
            OnAgreedClick(ChannelButton, [this] { FastLogonButton(); });
    }
    show("Button/logon_qq", social);
    show("Button/logon_wechat", social);
}

// Only the operator's own builds have accounts of their own.
void LogonInitWnd::HideBtns() {
    if (BuildChannel::Is(Family::Official_Channels) || BuildChannel::Is(Family::IOS_AppStore_Channels))
        return;
    for (const std::string_view path : {"Button/switch", "Right/account_registration", "Right/accountlogon"})
        GameTools::SetActive(&GetNode(), path, false);
    GameTools::SetGameObjectPosition(&GetNode(), ChannelButton, LoneButtonPosition);
}

void LogonInitWnd::BindControls() {
    const auto shows = [this](std::string_view path, bool shown) {
        return [this, path, shown] { GameTools::SetActive(&GetNode(), path, shown); };
    };
    OnAgreedClick("MiddleButtons/Tourist", [this] { FastLogonButton(); });
    OnAgreedClick("MiddleButtons/Phone", OpenLogon);
    OnAgreedClick("MiddleButtons/FaceBook", FacebookLogonButton);
    OnAgreedClick("MiddleButtons/Google", GoogleLogonButton);
    OnAgreedClick("MiddleButtons/Apple", [] {});  // No host offers it yet.
    OnAgreedClick("Right/accountlogon", OpenLogon);
    OnClick("Right/nickname_logon", OpenLogon);
    OnClick("Right/account_registration", AccountResgiter);
    OnClick("Right/Service_Btn", ContentServiceEvent);
    OnClick("TopButtons/KeFuButton", ContentServiceEvent);
    OnClick("TopButtons/TuiChuButton", SceneMain::Shutdown);
    OnClick("Button/logon_qq", [this] { QQLogonButton(); });
    OnClick("Button/logon_wechat", [this] { WeChatLogonButton(); });
    OnClick("Button/switch", shows("SwitchAccount", true));
    OnClick("SwitchAccount/close", shows("SwitchAccount", false));
    OnClick("Notice/ButtonClose", shows("Notice", false));
}

void LogonInitWnd::OnAgreedClick(std::string_view path, std::function<void()> action) {
    OnClick(path, [this, action = std::move(action)] {
        if (m_Shock->IsOn())
            action();
        else
            ShowTip("Please check the service agreement", LogonTipSeconds);
    });
}

void LogonInitWnd::ShowBuild() {
    const PackageID& package = PackageID::Instance();
    GameTools::SetLabelText(&GetNode(), "version",
                            Format("bulid:{0}-small:{1}-code:{2}-PackageID:{3}-{4}", Facade().GetVersionName(),
                                   Preferences::GetText("GameVersion"), Facade().GetVersionCode(),
                                   package.ThisMainPackageID(), package.ThisSubPackageID()));
}

void LogonInitWnd::ShowLogonButton(bool state) {
    GameTools::SetActive(&GetNode(), "Button", state && m_HasLowerRow);
    if (state)
        GameTools::SetActive(&GetNode(), "Label", false);
}

void LogonInitWnd::ShowProgress(std::string_view textKey) {
    ShowLogonButton(false);
    GameTools::SetLabelText(&GetNode(), "Label", KeyText(textKey));
    GameTools::SetActive(&GetNode(), "Label", true);
}

void LogonInitWnd::CheckAuto() {
    const AutoLogonData& settings = Accounts().AutoInfo;
    if (!settings.IsAuto || settings.IsCancellation)
        return;
    ShowLogonButton(false);
    const LogonType last{settings.LoginType};
    if (BuildChannel::Is(Family::YiJie_Channels))
        ResumeChannelLogon(last);
    else
        ResumeOwnLogon(last);
    WindowsManager::Instance().Close<UINoticeWnd>();
}

void LogonInitWnd::ResumeChannelLogon(LogonType last) {
    if (last == LogonType::QQ) {
        ShowProgress("EC_Logon_AutoQQ");
        LogonLogic::OnBeginQQLogon();
    } else if (last == LogonType::WX) {
        ShowProgress("EC_Logon_AutoWX");
        LogonLogic::OnBeginWeiXinLogon();
    } else if (last == LogonType::YiJie) {
        LoginThree();
    }
}

void LogonInitWnd::ResumeOwnLogon(LogonType last) {
    if (last != LogonType::QQ && last != LogonType::WX && last != LogonType::Wayfinder) {
        ShowProgress("EC_Fast_k");
        return FastLogonButton();
    }
    ShowProgress(last == LogonType::QQ ? "EC_Logon_AutoQQ" : last == LogonType::WX ? "EC_Logon_AutoWX" : "EC_Logon_k");
    const ThirdPartyQLoginInfo& saved = ApplictionCallback::GetInstance().GetThirdPartyInformation();
    Facade().AutoLogin(last, saved.access_token, saved.openid, saved.refresh_token, saved.expires_in);
}

void LogonInitWnd::BeginHostLogon(LogonType type, std::string_view textKey) {
    ShowProgress(textKey);
    Accounts().AutoInfo.LoginType = static_cast<u16>(type);
}

void LogonInitWnd::LoginThree() {
    BeginHostLogon(LogonType::YiJie, "EC_Logon_k");
    Facade().Login(LogonType::YiJie, "login");
}

void LogonInitWnd::Wayfinder() {
    BeginHostLogon(LogonType::Wayfinder, "EC_Logon_k");
    Facade().Login(LogonType::Wayfinder, "login");
}

void LogonInitWnd::WeChatLogonButton() {
    BeginHostLogon(LogonType::WX, "EC_LogonWX");
    if (BuildChannel::Is(Family::YiJie_Channels))
        LogonLogic::OnBeginWeiXinLogon();
    else
        Facade().Login(LogonType::WX);
}

void LogonInitWnd::QQLogonButton() {
    BeginHostLogon(LogonType::QQ, "EC_LogonQQ");
    if (BuildChannel::Is(Family::YiJie_Channels))
        LogonLogic::OnBeginQQLogon();
    else
        Facade().Login(LogonType::QQ);
}

void LogonInitWnd::FastLogonButton() {
    if (m_WebLogon.IsRunning())
        return;
    if (BuildChannel::Is(Family::YiJie_Channels))
        Accounts().AutoInfo.LoginType = static_cast<u16>(LogonType::YiJie);
    LogOnThroughTheWeb();
}

void LogonInitWnd::LogOnThroughTheWeb() {
    // A second tap would make a second guest, whose credentials would end up with the first.
    if (m_WebLogon.IsRunning())
        return;
    ShowProgress("EC_Logon_Text");
    m_WebLogon = StartRoutine(LoginHttpRequest());
}

// The device logs on to the web service first, which names the game account of a newcomer.
Routine LogonInitWnd::LoginHttpRequest() {
    WebAccount& web = ApplictionCallback::GetInstance();
    const AccountData::Entry account = Accounts().AccountInfo();
    const LoginInputParameter parameters = WebLogonFor(*account);
    const bool isSocial = IsSocialKind(parameters.type);
    const bool isKnownToWeb = !parameters.type.empty();
    if (isKnownToWeb) {
        web.currentAccountLoginType = parameters.type;
        web.currentAccountThirdKey = isSocial ? parameters.thirdkey : "";
    }

    auto request = WebService::Post(WebService::LogonCode, parameters);
    const std::optional<Json> data = co_await request;
    const Ref<LogonLogic> logic = LogonRuntime::LogonLogic();
    if (!logic || Accounts().AccountInfo() != account)
        co_return;  // Another logon has begun.
    // Whatever went wrong has been told as a tip; the player may try again.
    if (!data || !web.ApplyLogonReply(*data))
        co_return ShowLogonButton(true);

    const Json main = (*data)["main"];
    web.currentAccountUserName = isSocial ? "" : main["username"].Text();
    web.currentAccountPassword = isSocial ? "" : main["password"].Text();
    if (!main.IsObject())
        co_return ShowLogonButton(true);

    if (account->UID.empty()) {
        if (const auto named = WebAccount::GameAccountOf(*data))
            logic->Logon(*named);
        else
            ShowLogonButton(true);
        co_return;
    }
    if (isKnownToWeb)
        CopyWebLogonInto(*account);
    ShowLogonWait("logon_wait");
    logic->GuestLogon();
}
