// What a player gets for nothing each day: relief gold when nearly broke, and the reward for sharing the game.
#include "net/protocol/commands/role.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

class DailyHelp final : public Feature {
public:
    explicit DailyHelp(Sandbox& sandbox) : Feature(sandbox) {
        On(&DailyHelp::GiveRelief);
        On(&DailyHelp::RewardSharing);
    }

    void OnNewDay(Account& account) override { SetShared(account, false); }

private:
    // A privilege of a VIP level: the sum of what that level and all below it add.
    u32 VipTotal(const Account& account, const char* privilege) const {
        u32 total = 0;
        for (const pugi::xml_node level : m_Sandbox.Docs().Game().child("FishVips").children("Vip")) {
            if (level.attribute("VipLevel").as_uint() <= account.role.VipLevel)
                total += level.attribute(privilege).as_uint();
        }
        return total;
    }

    // The client counts the claim and its time by itself when it hears the answer.
    void GiveRelief(Account& account, const CL_Cmd_RoleProtect&) {
        const pugi::xml_node game = m_Sandbox.Docs().Game();
        const pugi::xml_node rules = game.child("FishRoleProtect");
        const u32 claims =
            game.child("FishVips").attribute("DefaultAlmsSum").as_uint() + VipTotal(account, "AddAlmsSum");
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        tagRoleInfo& role = account.role;
        if (role.dwGlobeNum >= rules.attribute("OpenProtectGlobelSum").as_llong() || role.benefitCount >= claims ||
            now < role.benefitTime + rules.attribute("ProtectTimeMin").as_llong() * 60)
            return;

        ++role.benefitCount;
        role.benefitTime = Saturate<u32>(now);
        const i64 percent = 100 + VipTotal(account, "AddAlmsRate");
        Get<Inventory>().Add(account, Money::Gold, rules.attribute("AddGlobel").as_llong() * percent / 100);
        Send(account, LC_Cmd_RoleProtect());
    }

    void RewardSharing(Account& account, const CL_Cmd_ChangeRoleShareStates&) {
        if (account.role.bShareStates)
            return;
        const pugi::xml_node system = m_Sandbox.Docs().Game().child("FishSystem");
        Get<Inventory>().GrantReward(account, system.attribute("ShareRewardID").as_uint());
        SetShared(account, true);
    }

    void SetShared(Account& account, bool shared) {
        if (std::exchange(account.role.bShareStates, shared) == shared)
            return;
        LC_Cmd_ChangeRoleShareStates change;
        change.ShareStates = shared;
        Send(account, change);
    }
};

}  // namespace

SANDBOX_FEATURE(DailyHelp);

}  // namespace sandbox
