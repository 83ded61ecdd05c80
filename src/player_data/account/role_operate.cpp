// The requests. The replies are in role_operate_replies.cpp.
#include "player_data/account/role_operate.h"

#include "config/channel/package_id.h"
#include "core/native_interface.h"
#include "core/runtime_info.h"
#include "net/protocol/commands/operate.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleOperate> Registration;

// Shared by the binding and unbinding requests, whose replies close the box again.
constexpr WaitBox WaitForOperator{"ohtertext80", "ohtertext81", 20};

bool IsAllowedName(std::string_view name) {
    return IsAllowedText(name, FishDataInfo::MIN_NAME_LENTH, FishDataInfo::MAX_NAME_LENTH);
}

bool IsAllowedIdentity(std::string_view identity) {
    return IsAllowedText(identity, FishDataInfo::MIN_IDENTITY_LENGTH, FishDataInfo::MAX_IDENTITY_LENGTH);
}

// One ASCII letter, digit or underscore anywhere is enough. The bytes of multi-byte UTF-8
// characters lie outside these ranges and never match.
bool HasAsciiWordCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    });
}

bool RefusePassword() {
    return RefuseWithTip("GeRenInfo28", 1);
}

// Null until the delivery details have arrived; the first call asks for them.
const u64* BoundPhone() {
    // The result points into the delivery record and is no copy, so callers read it at once and
    // don't keep it.
    const tagRoleAddressInfo* details = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    return details ? &details->Phone : nullptr;
}

}  // namespace

// The checks run in order, and the first to fail ends the call with nothing sent and varFun not
// called.
bool RoleOperate::OnBindPhone(const std::string& varName, const std::string& ID, u32 BindValue,
                              const std::string& SecPassword, u64 phoneNumber, u16 zone, BindPhoneType varType,
                              const std::function<void(bool)>& varFun) {
    // Cipher skips the name check, but its identity number and password are still checked below.
    if (varType != BindPhoneType::Cipher && !IsAllowedName(varName)) {
        Report(UOM_Operate_RealNameVerification_Failed_1);
        CloseWaitBox();
        return false;
    }
    // Applies to BindPhone alone: the name "Anna" is stopped here, yet gets past this line when
    // the type is password.
    if (varType == BindPhoneType::BindPhone && HasAsciiWordCharacter(varName))
        return RefuseWithTip("GeRenInfo29", 1);
    if (!IsAllowedIdentity(ID))
        return Refuse(UOM_Operate_RealNameVerification_Failed_2);
    if (!IsAllowedPassword(SecPassword))
        return RefusePassword();

    const PasswordDigests digests = NativeInterface::ComputeCrc(SecPassword);
    CL_Cmd_BindPhone request;
    request.PhoneNumber = phoneNumber;
    request.Zone = zone;
    request.BindNumber = BindValue;
    request.SecPasswordCrc1 = digests[0];
    request.SecPasswordCrc2 = digests[1];
    request.SecPasswordCrc3 = digests[2];
    request.Name = varName;
    request.IDCard = ID;
    request.Type = static_cast<u8>(varType);
    // The casts keep the low 16 bits of the package ids and the low 8 of the platform, so the ids
    // must not exceed 65535.
    request.TempMainAgentNo = static_cast<u16>(PackageID::Instance().ThisMainPackageID());
    request.TempSubAgentNo = static_cast<u16>(PackageID::Instance().ThisSubPackageID());
    request.TempPlateFormID = static_cast<u8>(RuntimeInfo::GetPlatform());
    // The default argument is an empty std::function, and calling that would throw.
    if (varFun)
        varFun(false);
    return SendRequest(request, WaitForOperator);
}

bool RoleOperate::OnUnBindPhone(u64 varPhone, u32 varCode, u16 varZone) {
    // The zone goes before the code, the reverse of this method's own parameters. Both are
    // integers, so a mix-up is easy to miss.
    return SendRequest(MakeCommand<CL_Cmd_UnBindPhone>(varPhone, varZone, varCode), WaitForOperator);
}

// Unlike OnBindPhone with BindPhone, this accepts a name with ASCII letters or digits, as long as
// IsAllowedName passes it.
bool RoleOperate::OnRealNameVerification(const std::string& Name, const std::string& IDCard) {
    if (!IsAllowedName(Name))
        return Refuse(UOM_Operate_RealNameVerification_Failed_1);
    if (!IsAllowedIdentity(IDCard))
        return Refuse(UOM_Operate_RealNameVerification_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_RealNameVerification>(Name, IDCard));
}

bool RoleOperate::OnGetPhoneVerificationNum(u64 PhoneNum) {
    const u64* bound = BoundPhone();
    // A stored 0 means that no phone is bound, and then any number may ask for a code; otherwise
    // only the bound one may. Both this mismatch and missing details give false without calling
    // Refuse, so a caller has to try again once the details are there.
    if (!bound || (*bound != 0 && *bound != PhoneNum))
        return false;
    if (!FishDataInfo::IsCanUsePhone(PhoneNum))
        return Refuse(UOM_Operate_GetPhoneVerificationNum_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_GetPhoneVerificationNum>(PhoneNum));
}

bool RoleOperate::OnResetGetPhoneVerificationNum() {
    const u64* bound = BoundPhone();
    // With no phone bound this passes 0 on, and the outcome then rests on IsCanUsePhone.
    return bound && OnGetPhoneVerificationNum(*bound);
}

bool RoleOperate::OnBindEmail(const std::string& Email) {
    if (!IsAllowedText(Email, FishDataInfo::MIN_EMAIL_LENGTH, FishDataInfo::MAX_EMAIL_LENGTH))
        return Refuse(UOM_Operate_BindEmail_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_BindEmail>(Email));
}

bool RoleOperate::ChangePlatformSendPass(const std::string& OldSendPass, const std::string& NewSendPass) {
    // The old password must pass the same check as the new one, so a malformed one is refused
    // without asking the server.
    if (!IsAllowedPassword(OldSendPass) || !IsAllowedPassword(NewSendPass))
        return RefusePassword();
    const PasswordDigests was = NativeInterface::ComputeCrc(OldSendPass);
    const PasswordDigests now = NativeInterface::ComputeCrc(NewSendPass);
    // The old password's three digests come first, then the new one's; swapping the groups would
    // still compile.
    return SendRequest(MakeCommand<CL_Cmd_ChangePlatformSendPass>(was[0], was[1], was[2], now[0], now[1], now[2]));
}
