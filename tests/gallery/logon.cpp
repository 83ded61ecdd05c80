/*
 * Brings up the windows around logging on, and the account forms that a logged-on player opens.
 * Sign-in, recovery, registration and the queue start from the logon screen. The account forms go
 * through InHall or WithBox, which log a guest on, open the window by its type and type into its
 * boxes. The phone, name and card constants serve both as typed text and as details stored on the
 * sandbox server, so that the two agree.
 */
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
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/features/text_messages.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"

namespace {

// Waits until the guest button can take a tap, not for a fixed time.
const GalleryEntry first("logon_first", LogonInitWnd::WindowPath,
                         [](Game& game) { game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }); });

const GalleryEntry accounts("logon_accounts", LogonInitWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    // The UID also appears in the list of unreached presses below, as grid/captain_morgan, so
    // change both together. The account is added before LogOff, so that it is already known when
    // the logon window comes back.
    auto other = std::make_shared<NormalAccountInfo>(NormalAccountInfo{.UID = "captain_morgan", .mName = "Morgan"});
    AccountData::Instance().AddLogonAccount(other);
    LogOff(game);
    game.Tap("Button/switch");
});

const GalleryEntry signIn("logon_sign_in", LogonNormalWnd::WindowPath, [](Game& game) {
    game.Tap("Right/accountlogon");
    game.Type("InputAccount", "sailor");
    game.Type("InputPassword", "secret");
});

const GalleryEntry recovery("logon_recovery", ForgetPassWord::WindowPath, [](Game& game) {
    game.Tap("Right/accountlogon");
    game.Tap("ButtonPassword");
    game.Type("InputNickName", "sailor");
    game.Type("InputNewPassword", "secret2");
    game.Type("InputNewPasswordAgain", "secret2");
    game.Type("InputMobileNo", "13800138000");
    // Uses the sandbox's own constant, so the code typed here follows any change made there.
    game.Type("InputVerificationCode", sandbox::TextMessages::Code);
});

const GalleryEntry registration("logon_register", LogonRegisterWnd::WindowPath, [](Game& game) {
    game.Tap("Right/account_registration");
    game.Type("InputAccount", "sailor");
    game.Type("InputNewPassword", "secret");
    game.Type("InputNewPasswordAgain", "secret");
});

const GalleryEntry queue("logon_queue", Logic_Write::WindowPath, [](Game& game) {
    // Set before the tap, because the tap starts the logon that has to meet the queue.
    game.Server().Get<sandbox::Logon>().Controls.QueueLength = 42;
    game.Tap("MiddleButtons/Tourist");
});

const GalleryEntry celebration("account_reward_bound", Logic_QiHang::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    Logic_QiHang::Celebrate();
    game.RunUntilShown("Ohter");  // It hands out the reward and closes by itself after the gallery's settling time.
});

// The boxes of an account form hold what a player types to send it, so that its buttons reach the request. A form that
// checks what it is given against the bound phone finds the phone bound.
struct Form {
    // These are views, so the text they point to must outlive the script that captures the form.
    // The literals and constexpr constants used below do.
    std::vector<std::string_view> Boxes;  // "Inputs/0" and on.
    bool PhoneBound = false;
};

constexpr std::string_view Phone = "13800138000";
// The same digits as Phone, as a number, because the stored details hold it that way. Change both
// together.
constexpr u64 PhoneNumber = 13800138000;
constexpr std::string_view LegalName = "张三";
constexpr std::string_view Card = "110101199003070011";
constexpr std::string_view Code = sandbox::TextMessages::Code;

template <class Window>
GalleryEntry InHall(std::string name, Form form = {}) {
    return {std::move(name), Window::WindowPath, [form](Game& game) {
                LogOnAsGuest(game);
                // The details are written on the server before ResetInfo is called, so that what
                // the client works with afterwards has the phone bound. In the other order the
                // client could be left with the unbound details.
                if (form.PhoneBound) {
                    tagRoleAddressInfo& details = game.Server().Player().State<sandbox::Delivery>().details;
                    details.Name = std::string(LegalName);
                    details.IdentityID = std::string(Card);
                    details.Phone = PhoneNumber;
                    PlayerRole::Instance().EntityManager().ResetInfo();
                }
                // Waits for the details whether or not a phone was bound, so that no form opens
                // ahead of them.
                game.RunUntil([] { return PlayerRole::Instance().EntityManager().GetRoleEntityInfo(); }, "the details");
                WindowsManager::Instance().Open<Window>();
                game.RunUntilOpen(Window::WindowPath);
                // A text's place in the list picks its box: for account_unbind the card goes to
                // Inputs/0 and the legal name to Inputs/3. With an empty list the window is only
                // opened.
                for (int box = 0; const std::string_view text : form.Boxes)
                    game.Type("Inputs/" + std::to_string(box++), text);
            }};
}

template <class Window>
GalleryEntry WithBox(std::string name, std::string_view box, std::string_view text) {
    // For windows whose box has a name instead of a number. Unlike InHall, it does not wait for
    // the player's details. Both views are captured as they are, so they too need text that
    // outlives the script.
    return {std::move(name), Window::WindowPath, [box, text](Game& game) {
                LogOnAsGuest(game);
                WindowsManager::Instance().Open<Window>();
                game.RunUntilOpen(Window::WindowPath);
                game.Type(box, text);
            }};
}

// The texts follow each form's own order of boxes, which differs: account_bind starts with the
// legal name and account_unbind ends with it. `true` marks the three forms that need the phone
// bound first.
const GalleryEntry accountWindows[] = {
    InHall<Logic_BDXY>("account_notice"),
    InHall<Logic_BDSJs>("account_bind", {{LegalName, Card, Phone, Code}}),
    InHall<Logic_zszhbd>("account_formal", {{LegalName, Card, Phone, Code}}),
    InHall<Logic_JCBD>("account_unbind", {{Card, Phone, Code, LegalName}, true}),
    InHall<Logic_PassXG>("account_password", {{Phone, Code, "secret", "secret"}, true}),
    InHall<Logic_ZSPass>("account_second_password", {{Phone, "harbour7", "harbour7", Code}, true}),
    WithBox<Logic_Name>("account_nickname", "NameInput", "Skipper"),
    WithBox<Logic_XGSing>("account_signature", "NameInput", "Gone fishing"),
    InHall<Logic_SetAccount>("account_set", {{"sailor", "secret", "secret"}}),
    InHall<Logic_UpPrompt>("account_prompt"),
    InHall<Logic_QiHang>("account_reward_offer"),
};

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"logon_accounts", "grid/captain_morgan",
     "the account keeps no password, so choosing it opens the sign-in form to type one"},
};

}  // namespace
