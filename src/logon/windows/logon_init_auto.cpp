// The first logon window logs on again by itself after a start, the way that the player logged on last.
#include "config/channel/channel.h"
#include "core/windows/windows_manager.h"
#include "logon/logon_logic.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_init_wnd.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "shop/notices/ui_notice_wnd.h"

namespace {

using Family = BuildChannel::Family;

}  // namespace

// OnCreate calls this after UpdateAccount and FitToChannel, because the logons below rely on the
// current account and on whether the channel has a lower row.
void LogonInitWnd::CheckAuto() {
    const AutoLogonData& settings = Accounts().AutoInfo;
    if (!settings.IsAuto || settings.IsCancellation)
        return;
    ShowLogonButton(false);
    // The reverse of the cast in BeginHostLogon, which stores the enum as a plain number.
    const LogonType last{settings.LoginType};
    if (BuildChannel::Is(Family::YiJie_Channels))
        ResumeChannelLogon(last);
    else
        ResumeOwnLogon(last);
    WindowsManager::Instance().Close<UINoticeWnd>();
}

// QQ and WX make the same LogonLogic calls as their buttons do on this channel. LoginType already
// holds the right value here, so only the progress text is set.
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
    // Only these three types resume with the saved tokens. A last logon of type YiJie, for
    // example, goes through the web service on this branch.
    if (last != LogonType::QQ && last != LogonType::WX && last != LogonType::Wayfinder) {
        ShowProgress("EC_Fast_k");
        return FastLogonButton();
    }
    ShowProgress(last == LogonType::QQ ? "EC_Logon_AutoQQ" : last == LogonType::WX ? "EC_Logon_AutoWX" : "EC_Logon_k");
    const ThirdPartyQLoginInfo& saved = ApplictionCallback::GetInstance().GetThirdPartyInformation();
    GameAppliction::GetInstance().AutoLogin(last, saved.access_token, saved.openid, saved.refresh_token,
                                            saved.expires_in);
}
