// Titles. Everyone owns the first, and nothing here awards another.

#include "net/protocol/commands/role.h"
#include "net/protocol/commands/title.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/friends.h"

namespace sandbox {
namespace {

constexpr u8 Newcomer = 1;

class Titles final : public Feature {
public:
    explicit Titles(Sandbox& sandbox) : Feature(sandbox) {
        On(&Titles::SendOwned);
        On(&Titles::Wear);
    }

private:
    void SendOwned(Account& account, const CL_Cmd_LoadRoleTitle&) {
        m_Sandbox.SendList<LC_Cmd_LoadRoleTitle>(account, {Newcomer});
    }

    void Wear(Account& account, const CL_Cmd_ChangeRoleCurrTitle& request) {
        if (request.TitleID != Newcomer)
            return;
        account.role.TitleID = request.TitleID;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleTitle>(request.TitleID));
        Get<Friends>().TellListers(account, MakeCommand<LC_Cmd_ChangeRelationTitle>(account.Id(), request.TitleID));
    }
};

SANDBOX_FEATURE(Titles);

}  // namespace
}  // namespace sandbox
