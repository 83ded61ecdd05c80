// What the two password windows share: the bound phone, checked against the details that the player has given.
#include "base/numbers.h"
#include "logon/account/password_windows.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/account/role_operate.h"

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
