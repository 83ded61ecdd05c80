// The profile's strip of social accounts: the one that the game account is bound to, the buttons that bind one, and
// the log-out of a bound account.
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "rewards/binding/social_binding.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "ui/widgets/label.h"

void HallLoginUI_UserInfo::GetBindInfoHttpRequest() {
    WebService::Post(this, "V1_B_001A", GetBindInfoInputParameter(), [this](const Json& data) {
        if (const auto bindings = ApplyBindingState(data))
            UpdateBindThirdPartyAccountButton(bindings->google, bindings->facebook, bindings->apple);
    });
}

void HallLoginUI_UserInfo::UpdateBindThirdPartyAccountButton(const std::string& google, const std::string& facebook,
                                                             const std::string& apple) {
    const bool bound = !google.empty() || !facebook.empty() || !apple.empty();
    m_FacebookButton->SetActive(!bound);
    m_GoogleButton->SetActive(!bound);
    if (bound)
        m_AppleButton->SetActive(false);
    m_BoundAccountView->SetActive(bound);
    m_BindingCaption->SetText(StringTable::GetString(bound ? "profile_linked" : "profile_link"));
    if (!bound)
        return;
    const char* prefix = !google.empty() ? "Google:" : !facebook.empty() ? "FaceBook:" : "Apple:";
    thirdPartyType->SetText(prefix + WebService::AccountId());
}

void HallLoginUI_UserInfo::BindFacebookAccount() {
    StartBinding(&GameAppliction::faceBookLogin);
}

void HallLoginUI_UserInfo::BindGoogleAccount() {
    StartBinding(&GameAppliction::googleLogin);
}

// No Apple login on Android: the mark is set, and nothing starts.
void HallLoginUI_UserInfo::BindAppleAccount() {
    StartBinding(nullptr);
}

void HallLoginUI_UserInfo::loginOut() {
    if (const auto scene = SceneRuntime::SceneLogic())
        scene->BackToHall();
    else
        LogicManager::Instance().LogOff();
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
