// What the answers to RoleOperate's requests do to the account windows that are open.
#include "app/wiring/wiring.h"
#include "base/not_built_yet.h"
#include "core/global_hall_ui_mgr.h"
#include "player/managers/requests.h"
#include "player_data/account/role_operate.h"

namespace {

const Wiring Connect([] {
    RoleOperate::ShowHint = [](std::string_view key) {
        GlobalHallUIMgr::Instance().GetHintWnd().SetHint(KeyText(key));
    };
    RoleOperate::BindingAnswered = [] { NotBuiltYet("Logic_BDSJs::Box"); };  // With true, as the next three.
    RoleOperate::UnbindingAnswered = [] {
        NotBuiltYet("Logic_JCBD::Box");
        NotBuiltYet("Logic_PassXG::Box");
        NotBuiltYet("Logic_ZSPass::OnBox");
    };
    RoleOperate::PhoneBound = [] {
        NotBuiltYet("Logic_zszhbd::Instance");  // If open: close it, and open Logic_QiHang with mHidebl false.
        NotBuiltYet("Logic_BDSJs::Instance");   // If open: the tip "EC_BindPhone_Sucess" for 3 seconds.
    };
    RoleOperate::PhoneUnbound = [] {
        NotBuiltYet("Logic_JCBD::WindowPath");            // Close it.
        NotBuiltYet("Logic_BDSJs::WindowPath");           // Open it.
        NotBuiltYet("HallLoginUI_UserInfo::WindowPath");  // Close it.
    };
    RoleOperate::PasswordReset = [] { NotBuiltYet("Logic_PassXG::WindowPath"); };  // Close it.
});

}  // namespace
