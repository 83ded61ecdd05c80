// Binding a phone to the account: the form that both binding windows share, and the two windows.
#include "base/format.h"
#include "base/numbers.h"
#include "engine/os/settings.h"
#include "engine/scene/bindings.h"
#include "logon/account/phone_windows.h"
#include "logon/logon_support.h"
#include "net/protocol/commands/operate.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/account/role_operate.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_BDSJs);
REGISTER_WINDOW(Logic_zszhbd);

namespace {

const Setting<std::string> FormalSecondPassword("logon.binding_second_password", "reef2468");

std::string RandomSecondPassword() {
    return std::to_string(SecureNumberBetween(1'000'000, 89'999'999));
}

}  // namespace

PressBinding BindingForm::BindingPress() {
    return GuardedPress(m_Binding, UntilAnswer<LC_Cmd_BindPhone>().WithWait());
}

bool BindingForm::RequestBinding(const std::string& secondPassword, const std::function<void(bool)>& greying) {
    const std::optional<u64> phone = PhoneOf(Text(Phone));
    if (Text(LegalName).empty())
        return Reject("EC_Verification_NameError");
    if (Text(IdentityCard).empty())
        return Reject("EC_Verification_NameError2");
    if (!phone)
        return Reject("Ec_PhoneLogon_Error");
    if (Text(Code).empty())
        return Reject("Ec_BindPhone_codeempty");
    return PlayerRole::Instance().RoleOperate().OnBindPhone(Text(LegalName), Text(IdentityCard),
                                                            Parse<u32>(Text(Code)).value_or(0), secondPassword, *phone,
                                                            PhoneZone, BindPhoneType::BindPhone, greying);
}

std::span<const WidgetField<Logic_BDSJs>> Logic_BDSJs::DeclaredWidgets() {
    static constexpr WidgetField<Logic_BDSJs> widgets[]{
        InheritedWidgetAt<Logic_BDSJs, &Logic_BDSJs::m_Note>("Bg/Sprite/Label"),
        ClickAt<&CloseWindowOf<Logic_BDSJs>>("CloseBtn"),
    };
    return widgets;
}

void Logic_BDSJs::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCode(Phone); }, BindingPress(),
                [this] { RequestBinding(RandomSecondPassword(), [this](bool enabled) { Box(enabled); }); });
    m_Note->SetText(KeyText("GeRenInfo36"));
    m_Buttons.m_CodeLabel->SetText(Format("{0}S", CodeCountdownSeconds));
    SwapCodeCaption(false);
    TakeInputs({{"GeRenInfo16", "GeRenInfo05"},
                {"GeRenInfo17", "GeRenInfo05"},
                {"GeRenInfo18", "GeRenInfo05"},
                {"GeRenInfo11", "GeRenInfo05"}});
}

void Logic_BDSJs::OnCountdown(bool running) {
    SwapCodeCaption(running);
    if (!running)
        m_Buttons.m_CodeLabel->SetText(KeyText("GeRenInfo35"));
}

void Logic_BDSJs::Box(bool enabled) {
    PhoneForm::Box(enabled);
    SwapConfirmCaption(enabled);
}

std::span<const WidgetField<Logic_zszhbd>> Logic_zszhbd::DeclaredWidgets() {
    static constexpr WidgetField<Logic_zszhbd> widgets[]{
        InheritedWidgetAt<Logic_zszhbd, &Logic_zszhbd::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_zszhbd>>("Buttons/CloseBtn"),
    };
    return widgets;
}

void Logic_zszhbd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCode(Phone); }, BindingPress(),
                [this] { RequestBinding(FormalSecondPassword.Get(), {}); });
    ShowServiceTelephone();
    m_Buttons.m_CodeLabel->SetText(KeyText("GeRenInfo35"));
    TakeInputs(FieldCount);
}
