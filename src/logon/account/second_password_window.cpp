// Setting the second password, which guards sensitive operations.
#include "base/text.h"
#include "engine/scene/bindings.h"
#include "logon/account/password_windows.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player_data/account/role_operate.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

// Takes a phone number, a message code and a new second password typed twice, and asks for that
// password to be set. OnCreate wires the buttons and the four inputs; from then on FilterPassword
// reacts to changes of the password field, and Confirm makes the last checks before the request
// goes out. The phone checks and the code request come from shared form code.
REGISTER_WINDOW(Logic_ZSPass);

namespace {

constexpr std::size_t LongestSecondPassword = 10;

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::span<const WidgetField<Logic_ZSPass>> Logic_ZSPass::DeclaredWidgets() {
    static constexpr WidgetField<Logic_ZSPass> widgets[]{
        InheritedWidgetAt<Logic_ZSPass, &Logic_ZSPass::m_Note>("Bg/Sprite/Sprite"),
        ClickAt<&CloseWindowOf<Logic_ZSPass>>("CloseBtn"),
    };
    return widgets;
}

void Logic_ZSPass::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    const auto requestCode = [this] {
        if (CheckPhone(2))
            RequestCode(Phone);
    };
    BindButtons(requestCode, GreyedConfirm(), [this] { Confirm(); });
    m_Note->SetText(KeyText("GeRenInfo46"));
    SwapCodeCaption(false);
    ReadIdentity();
    TakeInputs({{"GeRenInfo10", "kzv_Info09"},
                {"GeRenInfo44", "second_password_hint"},
                {"GeRenInfo45", "kzvInfo12"},
                {"ForgetPass4", "kzv_Info10"}});
    Input(Password).Changed.Add(this, [this] { FilterPassword(); });
}

// Looks at the last character alone: after "abc-" the hyphen is refused and the whole field is
// emptied, not just that character. The empty text has to return first, because back() must not be
// called on an empty string.
void Logic_ZSPass::FilterPassword() {
    const std::string password = Text(Password);
    if (password.empty() || IsLetterOrDigit(password.back()))
        return;
    Reject("GeRenInfo47");
    Input(Password).SetText("");
}

bool Logic_ZSPass::Confirm() {
    if (!CheckPhone(1))
        return false;
    // The length is counted in UTF-16 units: 10 letters are within the upper limit, 11 are
    // refused.
    const std::string password = Text(Password);
    if (IsTooShortForPassword(password) || Utf16Length(password) > LongestSecondPassword)
        return Reject("EC_Password_StringError");
    if (Text(PasswordAgain) != password)
        return Reject("EC_ChangePassword_Error");
    return RequestPassword(BindPhoneType::Cipher, password, Code);
}

void Logic_ZSPass::OnBox(bool enabled) {
    PhoneForm::Box(enabled);
    TintConfirm(m_Buttons.m_Caption, enabled);
}
