// What the answers to RoleOperate's requests do to the account windows that are open.
#include "app/wiring/wiring.h"
#include "core/global_hall_ui_mgr.h"
#include "logon/account/binding_reward.h"
#include "logon/account/password_windows.h"
#include "logon/account/phone_windows.h"
#include "player/managers/requests.h"
#include "player_data/account/role_operate.h"
#include "rewards/profile/hall_login_ui_user_info.h"

namespace {

// The fold expands to one test and one call for each listed window, so windows that are not open,
// whose Instance is null, are skipped.
template <class... Forms>
void EnableConfirm() {
    ((Forms::Instance ? Forms::Instance->Box(true) : void()), ...);
}

// Each window is tested by itself: the celebration depends on Logic_zszhbd being open when the
// answer comes, and the tip on Logic_BDSJs. With neither open, nothing is shown from here.
void OnPhoneBound() {
    constexpr f32 TipSeconds = 3;
    if (Logic_zszhbd::Instance) {
        CloseWindow<Logic_zszhbd>();
        Logic_QiHang::Celebrate();
    }
    if (Logic_BDSJs::Instance)
        ShowKeyTip("EC_BindPhone_Sucess", TipSeconds);
}

// This is an object at namespace scope, so static initialisation hands the list to Wiring and no
// other code has to call it.
const Wiring Connect([] {
    RoleOperate::ShowHint = [](std::string_view key) {
        GlobalHallUIMgr::Instance().GetHintWnd().SetHint(KeyText(key));
    };
    RoleOperate::BindingAnswered = EnableConfirm<Logic_BDSJs>;
    RoleOperate::UnbindingAnswered = EnableConfirm<Logic_JCBD, Logic_PassXG, Logic_ZSPass>;
    RoleOperate::PhoneBound = OnPhoneBound;
    RoleOperate::PhoneUnbound = [] {
        CloseWindow<Logic_JCBD>();
        WindowsManager::Instance().Open<Logic_BDSJs>();
        CloseWindow<HallLoginUI_UserInfo>();
    };
    RoleOperate::PasswordReset = CloseWindow<Logic_PassXG>;
});

}  // namespace
