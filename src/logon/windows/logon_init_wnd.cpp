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
#include "logon/logon_logic_ui.h"
#include "logon/logon_support.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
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
