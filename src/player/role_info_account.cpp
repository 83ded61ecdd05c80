// The part of RoleInfo that changes the account's names and passwords, and keeps the device's copy of them in step.
#include "config/fish_config.h"
#include "core/native_interface.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "platform/accounts/account_data.h"
#include "platform/appliction_callback.h"
#include "player/events/player_events.h"
#include "player/managers/requests.h"
#include "player/role_info.h"

namespace {

// True for an acceptable name: CheckStringIsError reports success, not an error. IsPassword relies
// on the same meaning.
bool IsAccountName(const std::string& text) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(
        FishDataInfo::AccountNameMinLength, FishDataInfo::AccountNameLength, text, StringCheckType::SCT_AccountName);
}

bool IsPassword(const std::string& text) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(
        FishDataInfo::PasswordMinLength, FishDataInfo::PasswordLength, text, StringCheckType::SCT_Password);
}

// The digests do not depend on the account's name, and making them cannot fail.
RoleInfo::PasswordWords WordsOf(const std::string& password) {
    return NativeInterface::ComputeCrc(password);
}

// Applies the server's answer to a rename. It is called as ::ChangeNickName because inside
// RoleInfo the bare name finds the member that sends the request.
void ChangeNickName(const LC_Cmd_ChangeRoleNickName& reply) {
    if (reply.Result) {
        Me().SetNickName(reply.NickName);
        // The head bar reads the name from the web profile of the logon, which the operator has renamed as well.
        ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.nickname = reply.NickName;
        // Set before the save below, so that the stored account carries the new name.
        AccountData::Instance().AccountInfo()->mName = reply.NickName;
        AccountData::Instance().SaveAccountData();
        // Raised last, when the record, the web profile and the stored account already agree.
        Raise<tagRoleChangeEvent>();
    }
    Report(reply.Result ? UOM_Role_NickName_Sucess : UOM_Role_NickName_Failed_3);
}

void FinishPasswordChange(const LC_Cmd_ResetPassword& reply) {
    // The new digests come from the reply itself, which is why ResetAccountPassword keeps nothing
    // pending.
    if (reply.Result)
        RoleInfo::PasswordChanged({reply.NewPasswordCrc1, reply.NewPasswordCrc2, reply.NewPasswordCrc3});
    Report(reply.Result ? UOM_Role_ChangePassword_Sucess : UOM_Role_ChangePassword_Failed_6);
}

}  // namespace

// Tests the right to reset first, then the name, then the password, so the player hears of the
// first obstacle only. The record and the store stay unchanged until FinishAccountReset.
bool RoleInfo::ResetAccountInfo(const std::string& AccountInfo, const std::string& Password) {
    if (!m_RoleInfo.GetIsCanResetAccount())
        return Refuse(UOM_Role_ResetAccount_Failed_1);
    if (!IsAccountName(AccountInfo))
        return Refuse(UOM_Role_ResetAccount_Failed_2);
    if (!IsPassword(Password))
        return Refuse(UOM_Role_ResetAccount_Failed_3);

    const PasswordWords words = WordsOf(Password);
    // Kept before sending, because FinishAccountReset is given only the result and needs the name
    // and digests from here.
    m_PendingAccount = {AccountInfo, words};
    return SendRequest(MakeCommand<CL_Cmd_AccountResetAccount>(AccountInfo, words[0], words[1], words[2]));
}

bool RoleInfo::ResetAccountPassword(const std::string& OldPassword, const std::string& NewPassword) {
    // Only the form of the old password is tested here; whether it is the right one is left to the
    // server.
    if (!IsPassword(OldPassword))
        return Refuse(UOM_Role_ChangePassword_Failed_1);
    if (!IsPassword(NewPassword))
        return Refuse(UOM_Role_ChangePassword_Failed_2);
    if (NewPassword == OldPassword)
        return Refuse(UOM_Role_ChangePassword_Failed_3);

    // The command takes the three old digests first and then the three new ones.
    const PasswordWords from = WordsOf(OldPassword), to = WordsOf(NewPassword);
    return SendRequest(MakeCommand<CL_Cmd_ResetPassword>(from[0], from[1], from[2], to[0], to[1], to[2]));
}

// Runs the same three tests as ResetAccountPassword, with messages of its own, but has to remember
// the new digests for the reply.
bool RoleInfo::ChangeSecPassword(const std::string& OldPassword, const std::string& NewPassword) {
    if (!IsPassword(OldPassword))
        return Refuse(UOM_ChangeSecPass_Faile_1);
    if (!IsPassword(NewPassword))
        return Refuse(UOM_ChangeSecPass_Faile_2);
    if (NewPassword == OldPassword)
        return Refuse(UOM_ChangeSecPass_Faile_3);

    const PasswordWords from = WordsOf(OldPassword), to = WordsOf(NewPassword);
    // Replaces any earlier pending value, so one set of digests at most waits for an answer.
    m_PendingSecPassword = to;
    return SendRequest(MakeCommand<CL_Cmd_ChangeSecondPassword>(from[0], from[1], from[2], to[0], to[1], to[2]));
}

// Giving true ends the handling in HandleCmd; false passes the command on to ApplyRoleReply. A new
// account reply therefore needs its own case here.
bool RoleInfo::HandleAccountReply(const NetCmdBase& reply) {
    switch (reply.GetCmdType()) {
        case CMD_LC_ChangeRoleNickName:
            ::ChangeNickName(reply.As<LC_Cmd_ChangeRoleNickName>());
            return true;
        case CMD_LC_ResetPassword:
            FinishPasswordChange(reply.As<LC_Cmd_ResetPassword>());
            return true;
        case CMD_LC_AccountResetAccount:
            FinishAccountReset(reply.As<LC_Cmd_AccountResetAccount>().Result);
            return true;
        case CMD_LC_SetSecondPassword:
            Raise<tagRoleResetBindPhoneEvent>();
            return true;
        case CMD_LC_ChangeSecondPassword:
            FinishSecPasswordChange(reply.As<LC_Cmd_ChangeSecondPassword>().Result);
            return true;
        default:
            return false;
    }
}

void RoleInfo::FinishAccountReset(bool accepted) {
    // Emptied whatever the answer, so that credentials the server refused cannot be stored by a
    // later acceptance.
    const auto asked = std::exchange(m_PendingAccount, std::nullopt);
    if (accepted) {
        m_RoleInfo.SetAccountIsCanReset(false);
        // Nothing is pending after OnClear, for instance. An accepted reply then still clears the
        // flag and calls the hook, but leaves the account store alone.
        if (asked) {
            const auto [crc1, crc2, crc3] = asked->Password;
            AccountData::Instance().RenameAccount(asked->Name, crc1, crc2, crc3);
        }
        // Called after the renaming, so a window that reads the store from this hook finds the new
        // account.
        AccountWasReset();
    }
    Report(accepted ? UOM_Role_ResetAccount_Sucess : UOM_Role_ResetAccount_Failed_5);
}

void RoleInfo::FinishSecPasswordChange(bool accepted) {
    const auto asked = std::exchange(m_PendingSecPassword, std::nullopt);
    // Both are needed: a refusal must leave the stored digests as they are, and without a pending
    // value there is nothing to write.
    if (accepted && asked) {
        const auto [crc1, crc2, crc3] = *asked;
        // Changes the account entry first, so that the save that follows includes the new digests.
        AccountData::Instance().AccountInfo()->SetDigests(crc1, crc2, crc3);
        AccountData::Instance().SaveAccountData();
    }
    Report(accepted ? UOM_ChangeSecPass_Success : UOM_ChangeSecPass_Faile_6);
    // Raised for a refusal too, so listeners must look at the flag it carries. By then an accepted
    // change has been handed to the store.
    Raise<tagRoleChangeSecPwdEvent>(accepted);
}
