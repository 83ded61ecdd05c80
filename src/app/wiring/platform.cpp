// The host and the content update.
#include "app/wiring/wiring.h"
#include "config/update/download_data.h"
#include "config/update/upgrad_appliction.h"
#include "config/update/version_manager.h"
#include "core/logic/logic_manager.h"
#include "core/resources/res_manager.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "platform/accounts/account_data.h"
#include "platform/analytics_instance.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/ranks/role_rank.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/profile/hall_login_ui_user_info.h"

namespace {

void ConnectContentUpdate() {
    // The callback is handed on and not called here, so it is up to VersionManager when ResManager
    // may continue.
    ResManager::StartVersionManager = [](std::function<void()> ready) { VersionManager::Instance().Init(ready); };
    // The instance has to be reached before the flag is read; otherwise asking whether the SDK is
    // ready would not set it going, and a caller that polls could wait for ever.
    VersionManager::IsSdkReady = [] {
        GameAppliction::GetInstance();  // Its first use starts the SDK.
        return ApplictionCallback::IsSDKInitSuccess;
    };
    VersionManager::AppVersionName = [] { return GameAppliction::GetInstance().GetVersionName(); };
    UpgradAppliction::OpenInBrowser = [](const std::string& address) {
        GameAppliction::GetInstance().OpenURL(address);
    };
    DownloadHandler::RanksDownloaded = RoleRank::SaveRankXml;
}

void ConnectHost() {
    // The counterpart of ReadAutoLogin, which InitLogicUI calls at start-up.
    LogicManager::CancelAutoLogon = [] { AccountData::Instance().ForgetAutoLogon(); };
    // The bar and the profile are tested separately, since either can be open without the other.
    ApplictionCallback::SocialAccountBound = [] {
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->UpdateBindThirdPartyAccountButton(true);
        // A binding started from the profile: its strip should name the account now bound.
        if (const auto profile = HallLoginUI_UserInfo::Instance)
            profile->GetBindInfoHttpRequest();
    };
    // The text is captured by value, because the window may be ready only after the referenced
    // string has gone.
    ApplictionCallback::BindRewardGiven = [](const std::string& gold) {
        WindowsManager::Instance().Open<GetRewardWnd>(Forever(), [gold](GetRewardWnd& pop) { pop.gold = gold; });
    };
    // The head bar is updated in any case, the profile only while it is open.
    ApplictionCallback::VipProgressChanged = [] {
        GlobalWindows::Instance().Head.UpdateVipLevelInfo();
        // The profile's level and recharge are the web profile's as well, so an open one fetches it again.
        if (const auto profile = HallLoginUI_UserInfo::Instance)
            profile->getPersonInfo();
    };
    ApplictionCallback::PhotoPicked = [](const std::string& path) { HeaderManager::Instance().UploadHeader(path); };
    ApplictionCallback::LinkShared = [] { PlayerRole::Instance().RoleInfo().ChangeRoleShareSatate(); };
    // Both ids are read from the player at each call and not stored at connection, so the answer
    // follows the player's current data. The main id comes first and the sub id second, as Agent
    // expects them.
    AnalyticsInstance::PlayerAgent = [] {
        return AnalyticsInstance::Agent{Me().GetUserMainAngetID(), Me().GetUserSubAngetID()};
    };
}

// The two groups set different hooks, so their order does not matter.
const Wiring Connect([] {
    ConnectContentUpdate();
    ConnectHost();
});

}  // namespace
