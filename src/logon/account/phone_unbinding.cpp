// Unbinding the phone, for a player who can repeat the stored details.
#include "base/numbers.h"
#include "engine/scene/bindings.h"
#include "logon/account/phone_windows.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/account/role_operate.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_JCBD);

std::span<const WidgetField<Logic_JCBD>> Logic_JCBD::DeclaredWidgets() {
    static constexpr WidgetField<Logic_JCBD> widgets[]{
        InheritedWidgetAt<Logic_JCBD, &Logic_JCBD::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_JCBD>>("CloseBtn"),
    };
    return widgets;
}

void Logic_JCBD::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    BindButtons([this] { RequestCodeIfChecked(); }, GreyedConfirm(), [this] { Confirm(); });
    m_Note->SetText(KeyText("GeRenInfo33"));
    TakeInputs({{"GeRenInfo13", "kzv_Info08"},
                {"GeRenInfo14", "kzv_Info09"},
                {"GeRenInfo11", "kzv_Info10"},
                {"kzv_Inof02", "kzv_Info07"}});
    for (const Field field : {IdentityCard, Phone, LegalName})
        Input(field).Changed.Add(this, [this, field] { CheckWhileTyping(field); });
}

void Logic_JCBD::CheckWhileTyping(Field field) {
    const tagRoleAddressInfo* identity = Identity();
    if (!identity)
        return;
    if (field == IdentityCard)
        ShowTick(0, tmp_Phone = Text(field) == identity->IdentityID);
    else if (field == Phone)
        ShowTick(1, tmp_pass = Text(field) == std::to_string(identity->Phone));
    else
        ShowTick(2, tmp_pass = Text(field) == identity->Name);
}

void Logic_JCBD::RequestCodeIfChecked() {
    if (tmp_Phone && tmp_pass)
        RequestCode(Phone);
    else
        Reject("GeRenInfo38");
}

bool Logic_JCBD::Confirm() {
    const tagRoleAddressInfo* identity = Identity();
    if (!identity)
        return false;
    const std::optional<u64> phone = PhoneOf(Text(Phone));
    if (Text(LegalName) != identity->Name)
        return Reject("kzv_Info06");
    if (Text(IdentityCard) != identity->IdentityID)
        return Reject("GeRenInfo31");
    if (!phone)
        return Reject("Ec_PhoneLogon_Error");
    if (phone != identity->Phone)
        return Reject("GeRenInfo30");
    if (Text(Code).empty())
        return Reject("Ec_BindPhone_codeempty");
    Box(false);
    return PlayerRole::Instance().RoleOperate().OnUnBindPhone(*phone, Parse<u32>(Text(Code)).value_or(0), PhoneZone);
}
