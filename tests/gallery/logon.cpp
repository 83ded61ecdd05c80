#include "sandbox/features/logon.h"

#include "core/windows/windows_manager.h"
#include "logon/account/binding_reward.h"
#include "logon/account/name_windows.h"
#include "logon/account/password_windows.h"
#include "logon/account/phone_windows.h"
#include "logon/windows/forget_password.h"
#include "logon/windows/logon_init_wnd.h"
#include "logon/windows/logon_normal_wnd.h"
#include "logon/windows/logon_register_wnd.h"
#include "logon/windows/queue_window.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"

namespace {

const GalleryEntry first("logon_first", LogonInitWnd::WindowPath,
                         [](Game& game) { game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }); });

const GalleryEntry accounts("logon_accounts", LogonInitWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    auto other = std::make_shared<NormalAccountInfo>(NormalAccountInfo{.UID = "captain_morgan", .mName = "Morgan"});
    AccountData::Instance().AddLogonAccount(other);
    LogOff(game);
    game.Tap("Button/switch");
});

const GalleryEntry signIn("logon_sign_in", LogonNormalWnd::WindowPath, [](Game& game) {
    game.Tap("Right/accountlogon");
    game.Type("InputPassword", "secret");
});

const GalleryEntry recovery("logon_recovery", ForgetPassWord::WindowPath, [](Game& game) {
    game.Tap("Right/accountlogon");
    game.Tap("ButtonPassword");
});

const GalleryEntry registration("logon_register", LogonRegisterWnd::WindowPath,
                                [](Game& game) { game.Tap("Right/account_registration"); });

const GalleryEntry queue("logon_queue", Logic_Write::WindowPath, [](Game& game) {
    game.Server().Get<sandbox::Logon>().Controls.QueueLength = 42;
    game.Tap("MiddleButtons/Tourist");
});

const GalleryEntry celebration("account_reward_bound", [](Game& game) {
    LogOnAsGuest(game);
    Logic_QiHang::Celebrate();
    game.RunUntilShown("Ohter");
    game.RunFor(0.25f);
});

template <class Window>
GalleryEntry InHall(std::string name) {
    return {std::move(name), Window::WindowPath, [](Game& game) {
                LogOnAsGuest(game);
                WindowsManager::Instance().Open<Window>();
            }};
}

const GalleryEntry accountWindows[] = {
    InHall<Logic_BDXY>("account_notice"),         InHall<Logic_BDSJs>("account_bind"),
    InHall<Logic_zszhbd>("account_formal"),       InHall<Logic_JCBD>("account_unbind"),
    InHall<Logic_PassXG>("account_password"),     InHall<Logic_ZSPass>("account_second_password"),
    InHall<Logic_Name>("account_nickname"),       InHall<Logic_XGSing>("account_signature"),
    InHall<Logic_SetAccount>("account_set"),      InHall<Logic_UpPrompt>("account_prompt"),
    InHall<Logic_QiHang>("account_reward_offer"),
};

}  // namespace
