#include "logon/account/password_windows.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/bindings.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/account/role_operate.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_PassXG);
REGISTER_WINDOW(Logic_ZSPass);

namespace {

constexpr std::size_t LongestSecondPassword = 10;

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void PasswordForm::ReadIdentity() {
    if (const tagRoleAddressInfo* identity = Identity())
        pEntity = *identity;
}

bool PasswordForm::CheckPhone(f32 tipSeconds) const {
    if (!pEntity)
        return false;
    const std::optional<u64> phone = PhoneOf(Text(PhoneField));
    if (!phone)
        return RefuseWithTip("Ec_PhoneLogon_Error", tipSeconds);
    return phone == pEntity->Phone || RefuseWithTip("GeRenInfo30", tipSeconds);
}

bool PasswordForm::RequestPassword(BindPhoneType kind, const std::string& password, int codeField) {
    if (!pEntity)
        return false;
    const std::optional<u32> code = Parse<u32>(Text(codeField));
    if (!code)
        return Reject("ohtertext30");
    return PlayerRole::Instance().RoleOperate().OnBindPhone(pEntity->Name, pEntity->IdentityID, *code, password,
                                                            pEntity->Phone, PhoneZone, kind,
                                                            [this](bool enabled) { Box(enabled); });
}

std::span<const WidgetField<Logic_PassXG>> Logic_PassXG::DeclaredWidgets() {
    static constexpr WidgetField<Logic_PassXG> widgets[]{
        InheritedWidgetAt<Logic_PassXG, &Logic_PassXG::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_PassXG>>("CloseBtn"),
    };
    return widgets;
}

void Logic_PassXG::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCode(Phone); }, [this] { Confirm(); });
    m_Note->SetText(KeyText("GeRenInfo22"));
    m_Buttons.m_CodeLabel->SetText(Format("{0}s", CodeCountdownSeconds));
    SwapCodeCaption(false);
    ReadIdentity();
    TakeInputs({{"GeRenInfo19", "kzv_Info09"},
                {"GeRenInfo11", "kzv_Info10"},
                {"GeRenInfo20", "kzvInfo11"},
                {"GeRenInfo21", "kzvInfo12"}});

    Input(Phone).Changed.Add(this, [this] { ShowTick(0, pEntity && Text(Phone) == std::to_string(pEntity->Phone)); });
    Input(Password).Changed.Add(this, [this] { ShowTick(1, !IsTooShortForPassword(Text(Password))); });
    Input(PasswordAgain).Changed.Add(this, [this] { ShowTick(2, Text(PasswordAgain) == Text(Password)); });
}

bool Logic_PassXG::Confirm() {
    if (!CheckPhone(1))
        return false;
    if (Text(Code).empty())
        return Reject("Ec_BindPhone_codeempty");
    if (!CheckNewPassword(Password, PasswordAgain))
        return false;
    return RequestPassword(BindPhoneType::password, Text(Password), Code);
}

void Logic_PassXG::Box(bool enabled) {
    PhoneForm::Box(enabled);
    SwapConfirmCaption(enabled);
}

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
    BindButtons(requestCode, [this] { Confirm(); });
    m_Note->SetText(KeyText("GeRenInfo46"));
    SwapCodeCaption(false);
    ReadIdentity();
    TakeInputs({{"GeRenInfo10", "kzv_Info09"},
                {"GeRenInfo44", "second_password_hint"},
                {"GeRenInfo45", "kzvInfo12"},
                {"ForgetPass4", "kzv_Info10"}});
    Input(Password).Changed.Add(this, [this] { FilterPassword(); });
}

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
