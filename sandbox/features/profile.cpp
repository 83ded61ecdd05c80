// What players change about themselves: how they appear, and the names and passwords of their account.
#include "base/text.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/role.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

class Profile final : public Feature {
public:
    explicit Profile(Sandbox& sandbox) : Feature(sandbox) {
        On(&Profile::ChangeGender);
        On(&Profile::ChangeNickName);
        On(&Profile::ChangeFace);
        On(&Profile::ChangeSignature);
        On(&Profile::ShowLocation);
        On(&Profile::NameAccount);
        On(&Profile::ChangePassword);
        On(&Profile::ChangeSecondPassword);
    }

private:
    // Takes the price that the configuration names in two attributes. A count of 0 makes the change free.
    bool Pay(Account& account, const char* item, const char* count) {
        const pugi::xml_node system = m_Sandbox.Docs().Game().child("FishSystem");
        const u32 price = system.attribute(count).as_uint();
        return price == 0 || Get<Inventory>().Take(account, system.attribute(item).as_uint(), price);
    }

    void ChangeGender(Account& account, const CL_Cmd_ChangeRoleGender& request) {
        if (request.bGender == account.role.bGender ||
            !Pay(account, "ChangeGenderNeedItemID", "ChangeGenderNeedItemSum"))
            return;
        LC_Cmd_ChangeRoleGender reply;
        reply.bGender = account.role.bGender = request.bGender;
        Send(account, reply);
    }

    void ChangeNickName(Account& account, const CL_Cmd_ChangeRoleNickName& request) {
        LC_Cmd_ChangeRoleNickName reply;
        reply.NickName = request.NickName;
        reply.Result = std::cmp_greater_equal(Utf16Length(request.NickName), FishDataInfo::NickNameMinLength) &&
                       !m_Sandbox.Accounts().FindByNickName(request.NickName) &&
                       Pay(account, "ChangeNickNameNeedItemID", "ChangeNickNameNeedItemSum");
        if (reply.Result)
            account.role.NickName = request.NickName;
        Send(account, reply);
    }

    void ChangeFace(Account& account, const CL_Cmd_ChangeRoleNormalFaceID& request) {
        LC_Cmd_ChangeRoleFaceID reply;
        reply.dwFaceID = account.role.dwFaceID = request.dwFaceID;
        Send(account, reply);
    }

    void ChangeSignature(Account& account, const CL_Cmd_ChangeSignature& request) {
        LC_Cmd_ChangeRoleSignature reply;
        reply.Result = request.dwUserID == account.Id();
        if (reply.Result)
            account.role.Signature = request.Sign;
        Send(account, reply);
    }

    void ShowLocation(Account& account, const CL_Cmd_ChangeRoleIsShowIpAddress& request) {
        LC_Cmd_ChangeRoleIsShowIpAddress reply;
        reply.IsShowIpAddress = account.role.IsShowIPAddress = request.IsShowIpAddress;
        Send(account, reply);
    }

    // A guest may choose an account name once.
    void NameAccount(Account& account, const CL_Cmd_AccountResetAccount& request) {
        LC_Cmd_AccountResetAccount reply;
        reply.Result = account.role.IsCanResetAccount && !request.NewAccountName.empty() &&
                       !m_Sandbox.Accounts().FindByAccountName(request.NewAccountName);
        if (reply.Result) {
            account.role.IsCanResetAccount = false;
            account.credentials.accountName = request.NewAccountName;
            account.credentials.digests = {request.PasswordCrc1, request.PasswordCrc2, request.PasswordCrc3};
        }
        Send(account, reply);
    }

    void ChangePassword(Account& account, const CL_Cmd_ResetPassword& request) {
        PasswordDigests& digests = account.credentials.digests;
        LC_Cmd_ResetPassword reply;
        reply.Result =
            digests == PasswordDigests{request.OldPasswordCrc1, request.OldPasswordCrc2, request.OldPasswordCrc3};
        if (reply.Result) {
            digests = {request.NewPasswordCrc1, request.NewPasswordCrc2, request.NewPasswordCrc3};
            reply.NewPasswordCrc1 = digests[0];
            reply.NewPasswordCrc2 = digests[1];
            reply.NewPasswordCrc3 = digests[2];
        }
        Send(account, reply);
    }

    // The client stores the new digests as those of its logon, so here the two passwords are one.
    void ChangeSecondPassword(Account& account, const CL_Cmd_ChangeSecondPassword& request) {
        PasswordDigests& digests = account.credentials.digests;
        LC_Cmd_ChangeSecondPassword reply;
        reply.Result = digests == PasswordDigests{request.dwOldCrc1, request.dwOldCrc2, request.dwOldCrc3};
        if (reply.Result)
            digests = {request.dwNewCrc1, request.dwNewCrc2, request.dwNewCrc3};
        Send(account, reply);
    }
};

}  // namespace

SANDBOX_FEATURE(Profile);

}  // namespace sandbox
