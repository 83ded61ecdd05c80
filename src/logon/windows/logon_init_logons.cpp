// How the first logon window logs on through the host's own logons.
#include "config/channel/platfrom_channel.h"
#include "core/scene_main.h"
#include "logon/logon_logic.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_init_wnd.h"
#include "platform/game_appliction.h"

namespace {

using Family = BuildChannel::Family;

GameAppliction& Facade() {
    return GameAppliction::GetInstance();
}

}  // namespace

// Common start of the host logons: it hides the button row behind a progress text and records the
// type, from which CheckAuto picks the logon to repeat.
void LogonInitWnd::BeginHostLogon(LogonType type, std::string_view textKey) {
    ShowProgress(textKey);
    Accounts().AutoInfo.LoginType = static_cast<u16>(type);
}

// Reached from the channel's button and also from CheckAuto, when the last logon there was of this
// type.
void LogonInitWnd::LoginThree() {
    BeginHostLogon(LogonType::YiJie, "EC_Logon_k");
    Facade().Login(LogonType::YiJie, "login");
}

void LogonInitWnd::Wayfinder() {
    BeginHostLogon(LogonType::Wayfinder, "EC_Logon_k");
    Facade().Login(LogonType::Wayfinder, "login");
}

// On the YiJie channels LogonLogic begins the logon, elsewhere the facade does. QQLogonButton
// splits the same way.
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

// Does not go through BeginHostLogon, so the button row stays and LoginType keeps its former
// value. On platforms other than Android a press does nothing.
void LogonInitWnd::FacebookLogonButton() {
    if (SceneMain::Platform() == RuntimePlatform::Android)
        Facade().faceBookLogin();
}

void LogonInitWnd::GoogleLogonButton() {
    if (SceneMain::Platform() == RuntimePlatform::Android)
        Facade().googleLogin();
}

// No host offers it yet.
void LogonInitWnd::AppleLogonButton() {}
