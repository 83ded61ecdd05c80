/*
 * Set changes one bit of the account's saved word and sends the whole word only if it differs,
 * while OnLogon sends it regardless.
 */
#include "sandbox/features/badges.h"

#include "net/protocol/commands/role_message.h"
#include "net/protocol/make_command.h"

namespace sandbox {
namespace {

struct LitBadges {
    static constexpr const char* Key = "badges";
    u32 flags = 0;
    SAVED_FIELDS(flags)
};

}  // namespace

SANDBOX_FEATURE(Badges);

void Badges::OnLogon(Account& account) {
    Send(account, MakeCommand<LC_Cmd_RoleMessageChange>(account.State<LitBadges>().flags));
}

void Badges::Set(Account& account, Badge badge, bool lit) const {
    u32& flags = account.State<LitBadges>().flags;
    // With flags at 1, lighting Gift (4) gives 5 and is sent; lighting it again gives 5 and is
    // not.
    const u32 now = lit ? flags | ToUnderlying(badge) : flags & ~ToUnderlying(badge);
    if (std::exchange(flags, now) != now)
        Send(account, MakeCommand<LC_Cmd_RoleMessageChange>(now));
}

}  // namespace sandbox
