#include "logon/account/password_windows.h"

#include "base/format.h"
#include "engine/scene/bindings.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player_data/account/role_operate.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_PassXG);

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
    BindButtons([this] { RequestCode(Phone); }, GreyedConfirm(), [this] { Confirm(); });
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
